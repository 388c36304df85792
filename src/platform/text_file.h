#pragma once

#include <string>

namespace Platform {

// Takes UTF-8, or UTF-16 behind its byte-order mark. Empty when the file cannot be read.
std::wstring ReadTextFile(const std::wstring& path);

}  // namespace Platform

#pragma once

#include <string>

namespace Platform {

// The GDI+ family to use in place of one that is not installed. Empty on a system without any font.
std::wstring FallbackFontFamily();

}  // namespace Platform

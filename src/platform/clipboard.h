#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// False when the clipboard did not take the text, as while another program has it open.
[[nodiscard]] bool SetClipboardText(std::wstring_view text);

// Nothing when the clipboard holds no text or cannot be opened.
std::optional<std::wstring> GetClipboardText();

}  // namespace Platform

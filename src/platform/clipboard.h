#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// False when the clipboard did not take the text, as while another program has it open. Without an owner,
// Windows may refuse it too.
[[nodiscard]] bool SetClipboardText(HWND owner, std::wstring_view text);

// Nothing when the clipboard holds no text or cannot be opened.
std::optional<std::wstring> GetClipboardText();

}  // namespace Platform

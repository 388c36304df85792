#pragma once

// The real clipboard and the real input method, driven as another program would.

#include <windows.h>

#include <gtest/gtest.h>
#include <imm.h>

#include <string>
#include <string_view>

namespace Testing {

// Puts exactly these characters into the block: it ends in a NUL only if they do.
inline void PutOnClipboard(std::wstring_view characters) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, characters.size() * sizeof(wchar_t));
    characters.copy(static_cast<wchar_t*>(GlobalLock(block)), characters.size());
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, block));
    CloseClipboard();
}

// Finishes a composition in the window's input context, which posts the window its messages.
inline void Compose(HWND window, std::wstring text) {
    const HIMC context = ImmGetContext(window);
    const auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    EXPECT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, text.data(), bytes, nullptr, 0));
    EXPECT_TRUE(ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
    ImmReleaseContext(window, context);
}

}  // namespace Testing

#pragma once

#include <windows.h>

namespace Platform {

// The client position that a mouse message carries; negative left of and above the window.
inline POINT PointOfMessage(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

inline bool IsKeyDown(int virtualKey) {
    return GetAsyncKeyState(virtualKey) < 0;
}

// Also true for a key that was tapped since anyone last asked about it.
inline bool IsKeyDownOrTapped(int virtualKey) {
    return GetAsyncKeyState(virtualKey) != 0;
}

// Shift (1), Ctrl (2) and Alt (4) as they were when the current message was sent.
inline int KeyModifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

}  // namespace Platform

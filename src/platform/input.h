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

}  // namespace Platform

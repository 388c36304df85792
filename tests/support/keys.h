#pragma once

#include <windows.h>

namespace Testing {

inline void SendKey(WORD virtualKey, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

// Holds a real key down for as long as it lives.
class HeldKey {
public:
    explicit HeldKey(WORD virtualKey) : virtualKey_(virtualKey) { SendKey(virtualKey_, true); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() {
        SendKey(virtualKey_, false);
        GetAsyncKeyState(virtualKey_);  // uses up the "tapped" bit, which the next test would inherit
    }

private:
    WORD virtualKey_;
};

}  // namespace Testing

#pragma once

#include <windows.h>

#include <array>
#include <utility>

#include "tracking/geometry.h"

struct MouseState {
    LONG button;                 // see MouseButtons::TakeChanged
    int shift;                   // see Platform::KeyModifiers
    Tracking::PointXY position;  // in the image
};

// Works out the Button argument of the mouse events: 1 left, 2 right, 4 middle.
class MouseButtons {
public:
    static constexpr LONG kLeft = 1;
    static constexpr LONG kRight = 2;
    static constexpr LONG kMiddle = 4;

    // The one button that has gone down or up since the last call, or 0 when none or several have.
    LONG TakeChanged() {
        LONG changed = 0;
        for (Button& button : buttons_) {
            const SHORT state = GetKeyState(button.key);
            if (std::exchange(button.state, state) != state) changed |= button.code;
        }
        return changed == kLeft || changed == kRight || changed == kMiddle ? changed : 0;
    }

    // The sum of those that were down at that call.
    LONG Held() const {
        LONG held = 0;
        for (const Button& button : buttons_) held |= button.state < 0 ? button.code : 0;
        return held;
    }

private:
    struct Button {
        int key;
        LONG code;
        SHORT state = 0;
    };

    std::array<Button, 3> buttons_{{{VK_LBUTTON, kLeft}, {VK_RBUTTON, kRight}, {VK_MBUTTON, kMiddle}}};
};

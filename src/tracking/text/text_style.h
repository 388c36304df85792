#pragma once

#include <windows.h>

#include <string>

namespace Tracking {

// Near is left or top.
enum class TextAlignment { kNear, kCenter, kFar };

// Where something of the given size starts within the room that it is aligned in.
constexpr double AlignedOffset(TextAlignment alignment, double room, double size) {
    if (alignment == TextAlignment::kNear) return 0;
    return alignment == TextAlignment::kCenter ? (room - size) / 2 : room - size;
}

// How a text looks, as the host gave it.
struct TextStyle {
    std::wstring fontName;
    int fontSize = 0;  // the em size in image units
    int fontType = 0;  // read through the members below
    COLORREF fontColor = 0;

    // Bold, italic, underline and strikeout, in the bits that GDI+ has for them.
    int FontStyle() const { return fontType & 0xF; }
    // Stretched text fills its box, whatever its size and alignment.
    bool IsStretched() const { return (fontType & 0xF000) != 0; }
    TextAlignment Horizontal() const { return AlignmentAt(4); }
    TextAlignment Vertical() const { return AlignmentAt(8); }
    TextAlignment ShownHorizontal() const { return IsStretched() ? TextAlignment::kNear : Horizontal(); }

private:
    TextAlignment AlignmentAt(int bit) const {
        const auto alignment = static_cast<TextAlignment>((fontType >> bit) & 3);
        return alignment <= TextAlignment::kFar ? alignment : TextAlignment::kNear;
    }
};

// What a host can switch on a text track at any time.
struct TextOptions {
    bool drawText = true;       // off for a host that draws the glyphs itself
    bool blockEditing = false;  // double clicks do nothing
    bool blockResize = false;   // rotatable boxes only
    bool fitToText = false;     // likewise
};

}  // namespace Tracking

/*
 * Shifts colours channel by channel and draws the window border from pairs of system colours, one
 * pair for each nested frame.
 */
#include "rendering/appearance.h"

#include <algorithm>

#include "tracking/drawing.h"

namespace ImageRendering {

COLORREF OffsetColor(COLORREF color, int delta) {
    // Clamped one by one, so 250 plus 16 stays at 255 and does not spill into the next channel.
    const auto offset = [delta](int channel) { return std::clamp(channel + delta, 0, 255); };
    return RGB(offset(GetRValue(color)), offset(GetGValue(color)), offset(GetBValue(color)));
}

void DrawBorder(HDC dc, RECT rect, LONG windowStyle) {
    struct Frame {
        int topLeft;
        int bottomRight;
    };
    static constexpr Frame kOuterAndInner[][2] = {
        {{COLOR_3DLIGHT, COLOR_BTNSHADOW}, {COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW}},  // raised
        {{COLOR_BTNSHADOW, COLOR_3DLIGHT}, {COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT}},  // sunken
        {{COLOR_3DLIGHT, COLOR_BTNSHADOW}, {COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT}},  // mixed
    };
    // Styles 1 to 3 index rows 0 to 2 of the table, so others must leave before the lookup.
    if (windowStyle < kWindowRaised || windowStyle > kWindowMixed) return;
    for (const Frame& frame : kOuterAndInner[windowStyle - kWindowRaised]) {
        Tracking::Draw3dRect(dc, GetSysColor(frame.topLeft), GetSysColor(frame.bottomRight), rect);
        InflateRect(&rect, -1, -1);
    }
}

}  // namespace ImageRendering

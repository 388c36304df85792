#pragma once

#include <windows.h>

#include <ocidl.h>

namespace ImageRendering {

// Hosts may store any number in these. What is not named here is described where it is drawn.
enum WindowStyleCodes : LONG { kWindowPlain, kWindowRaised, kWindowSunken, kWindowMixed };
enum BackStyleCodes : LONG { kBackCleared, kBackSolid, kBackFirstPattern, kBackLastPattern = 12 };
enum MaskStyleCodes : LONG {
    kMaskHidden,
    kMaskSolid,
    kMaskOutline,
    kMaskFirstPattern,
    kMaskLastPattern = 13
};
enum InterpolationCodes : LONG { kNearest, kBilinear };

// Adds `delta` to red, green and blue, as far as each can go.
COLORREF OffsetColor(COLORREF color, int delta);

inline COLORREF DarkenColor(COLORREF color, int delta) {
    return OffsetColor(color, -delta);
}

// How the image and what surrounds it look.
struct Appearance {
    LONG interpolation = kNearest;
    bool showBorder = true;
    LONG windowStyle = kWindowSunken;
    LONG maskStyle = kMaskFirstPattern + 1;
    OLE_COLOR maskColor = RGB(255, 0, 0);
    LONG backStyle = kBackSolid;
    OLE_COLOR backColor1 = OffsetColor(GetSysColor(COLOR_BTNFACE), 16);
    OLE_COLOR backColor2 = DarkenColor(GetSysColor(COLOR_BTNFACE), 16);
};

// Two nested one-pixel frames along the inside of the rectangle; none for an unknown style.
void DrawBorder(HDC dc, RECT rect, LONG windowStyle);

}  // namespace ImageRendering

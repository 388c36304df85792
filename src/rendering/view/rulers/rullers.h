#pragma once

#include "platform/gdi_plus.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

// With any other value no ruler is drawn.
enum class RullersType : int { kPixels = 0, kCentimeters = 1, kInches = 2, kCustomUnits = 3 };

// White measuring strips along the edges of the view.
struct CRullers {
    RulerSides sides;
    RullersType rullersType = RullersType::kPixels;
    bool alignCenter = false;  // zero is at the image's centre, not at its top-left corner
    int unitWidth = 100;       // image pixels in a custom unit, on all four sides
    double unitRange = 0.5;    // from one small tick to the next, as a fraction of that

    void Draw(Gdiplus::Graphics& graphics, const ViewLayout& layout, int pixelsPerInch) const;
};

}  // namespace ImageRendering

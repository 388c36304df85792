#pragma once

#include "platform/gdi_plus.h"
#include "rendering/pixel_view.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

// A grid that scales with the image. Its lines alternate between two colours, pixel by pixel.
struct CGridRender {
    bool fullFill = false;     // across the whole view, not just the image
    bool alignCenter = false;  // through the image's centre, not its top-left corner
    int step = 1;              // image pixels
    Pixel foreColor = 0;
    Pixel backColor = kOpaque;
    double width = 1;

    void Draw(Gdiplus::Graphics& graphics, const ViewLayout& layout) const;
};

}  // namespace ImageRendering

#pragma once

#include "rendering/pixel_view.h"
#include "rendering/view/view_settings.h"

namespace ImageRendering {

// Draws background, checkerboard and the scaled image. The frame has the size of the layout's view, and the
// zoom is positive.
void ComposeImage(ConstPixelView image, const ViewLayout& layout, const ViewSettings& settings,
                  PixelView frame);

}  // namespace ImageRendering

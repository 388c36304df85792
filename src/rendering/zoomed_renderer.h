#pragma once

#include "rendering/appearance.h"
#include "rendering/pixel_view.h"
#include "rendering/viewport.h"

namespace ImageRendering {

// Fills the target with the image as the viewport shows it, and the background around it. An interpolation
// mode that is neither nearest nor bilinear leaves the image out.
void RenderImageZoomed(ConstPixelView image, const Viewport& viewport, const Appearance& appearance,
                       PixelView target);

}  // namespace ImageRendering

#pragma once

#include "rendering/appearance.h"
#include "rendering/image_store.h"
#include "tracking/geometry.h"

namespace ImageRendering {

// The screenshot: the `visible` rectangle of the image, which may be empty, with its mask, its outline and a
// patterned background. The target must start out zeroed, and its alpha stays 0.
void RenderImageMasked(ConstPixelView image, MaskView mask, const Tracking::DoubleRect& visible,
                       const Appearance& appearance, PixelView target);

}  // namespace ImageRendering

#pragma once

#include "rendering/view/backdrop.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

// Fills the frame with the backdrop and, over it, the image as GDI+'s bilinear filter draws it.
void DrawBilinear(ConstPixelView image, const ViewLayout& layout, const Backdrop& backdrop, PixelView frame);

}  // namespace ImageRendering

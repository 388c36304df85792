#pragma once

#include <algorithm>

#include "rendering/pixel_view.h"

namespace ImageRendering {

// Reverses the order of the rows in memory.
template <typename Element>
void FlipRows(BasicPixelView<Element> pixels) {
    if (pixels.IsEmpty()) return;
    for (int row = 0; row < pixels.height / 2; ++row) {
        std::ranges::swap_ranges(pixels.Row(row), pixels.Row(pixels.height - 1 - row));
    }
}

// Copies a picture into one of the same size. It stays upright, whatever the two row orders.
void CopyPicture(ConstPixelView source, PixelView target);

}  // namespace ImageRendering

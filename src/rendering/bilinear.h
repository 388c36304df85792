#pragma once

#include <windows.h>

#include <span>

#include "rendering/pixel_view.h"

namespace ImageRendering {

// The two source columns or rows around a position, and the weight of the second.
struct Tap {
    int low;
    int high;
    float weight;

    // A whole position is the middle of a source pixel. One beyond 0..last takes the pixel at that end.
    static Tap At(double position, int last);
};

// Fills the target from `corner` on, a pixel for each column and row, and makes those pixels opaque. Answers
// whether the image is opaque too, as far as it shows there.
bool StretchBilinear(ConstPixelView image, std::span<const Tap> columns, std::span<const Tap> rows,
                     PixelView target, POINT corner);

}  // namespace ImageRendering

#pragma once

#include <windows.h>

#include <span>

#include "rendering/pixel_view.h"

namespace ImageRendering {

// What lies behind the image: a colour, with the transparency checkerboard in one rectangle of it. The
// squares are fixed to the view, so the image moves over them.
struct Backdrop {
    Pixel color = 0;
    RECT checkerBoard{};

    // Paints the columns from `begin` up to `end` of row `y`.
    void Paint(std::span<Pixel> row, int y, int begin, int end) const;
    void Paint(PixelView pixels) const;
};

}  // namespace ImageRendering

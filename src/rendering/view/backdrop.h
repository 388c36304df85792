#pragma once

#include <windows.h>

#include <span>

#include "rendering/pixel_view.h"

namespace ImageRendering {

// The transparency checkerboard. Its squares are fixed to the view, so the image moves over them.
struct CCheckerBoard {
    RECT area{};

    // Fills the columns from `begin` up to `end` of row `y`.
    static void Fill(std::span<Pixel> row, int y, int begin, int end);
};

// What lies behind the image: a colour, with the checkerboard in one rectangle of it.
struct Backdrop {
    Pixel color = 0;
    CCheckerBoard checkerBoard{};

    // Paints the columns from `begin` up to `end` of row `y`.
    void Paint(std::span<Pixel> row, int y, int begin, int end) const;
    void Paint(PixelView pixels) const;
};

}  // namespace ImageRendering

/*
 * Paints a row in up to three stretches: colour, checkerboard, colour. The squares follow from
 * view coordinates alone, so a row painted in pieces matches one painted whole.
 */
#include "rendering/view/backdrop.h"

#include <algorithm>

namespace ImageRendering {
namespace {

constexpr int kCellSize = 16;
constexpr Pixel kCellColors[] = {0xFFCCCCCC, 0xFFFFFFFF};

}  // namespace

void CCheckerBoard::Fill(std::span<Pixel> row, int y, int begin, int end) {
    for (int x = begin; x < end;) {
        const int cell = x / kCellSize;
        const int stop = std::min((cell + 1) * kCellSize, end);
        // At x = 20 and y = 40 this is (1 + 2) % 2 = 1, the second colour.
        std::ranges::fill(row.subspan(x, stop - x), kCellColors[(cell + y / kCellSize) % 2]);
        x = stop;
    }
}

void Backdrop::Paint(std::span<Pixel> row, int y, int begin, int end) const {
    const RECT& area = checkerBoard.area;
    // On rows outside the area `left` becomes `end`, which pins `right` there too, so the first
    // fill covers everything.
    const int left = y >= area.top && y < area.bottom ? std::clamp<int>(area.left, begin, end) : end;
    const int right = std::clamp<int>(area.right, left, end);
    std::ranges::fill(row.subspan(begin, left - begin), color);
    CCheckerBoard::Fill(row, y, left, right);
    std::ranges::fill(row.subspan(right, end - right), color);
}

void Backdrop::Paint(PixelView pixels) const {
    for (int y = 0; y < pixels.height; ++y) Paint(pixels.RowFromTop(y), y, 0, pixels.width);
}

}  // namespace ImageRendering

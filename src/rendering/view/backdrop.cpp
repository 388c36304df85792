#include "rendering/view/backdrop.h"

#include <algorithm>

namespace ImageRendering {
namespace {

constexpr int kCellSize = 16;
constexpr Pixel kCellColors[] = {0xFFCCCCCC, 0xFFFFFFFF};

}  // namespace

void Backdrop::Paint(std::span<Pixel> row, int y, int begin, int end) const {
    int x = begin;
    const auto fillUpTo = [&](int limit, Pixel fill) {
        const int stop = std::clamp(limit, x, end);
        std::ranges::fill(row.subspan(x, stop - x), fill);
        x = stop;
    };

    if (y >= checkerBoard.top && y < checkerBoard.bottom) {
        fillUpTo(checkerBoard.left, color);
        const int right = std::min<int>(checkerBoard.right, end);
        while (x < right) {
            const int cell = x / kCellSize;
            fillUpTo(std::min((cell + 1) * kCellSize, right), kCellColors[(cell + y / kCellSize) % 2]);
        }
    }
    fillUpTo(end, color);
}

void Backdrop::Paint(PixelView pixels) const {
    for (int y = 0; y < pixels.height; ++y) Paint(pixels.RowFromTop(y), y, 0, pixels.width);
}

}  // namespace ImageRendering

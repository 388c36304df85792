/*
 * Turns the layout into a source step per window pixel and source offsets, then maps each view row
 * to an image row. Columns come from a table if the constructor built one, otherwise from a
 * running sum. Both ways end in Gather, which copies the pixels and checks their opacity in one
 * pass.
 */
#include "rendering/view/image_surface.h"

#include <cmath>

namespace ImageRendering {
namespace {

int IndexWithin(double position, int count) {
    return std::max(0, Platform::SaturateToInt(position, count - 1));
}

// Copies the columns that `nextColumn` names, one for each call. Returns whether all of them are opaque.
template <typename NextColumn>
bool Gather(const Pixel* source, std::span<Pixel> target, NextColumn nextColumn) {
    // A pixel that lacks a bit of kOpaque clears it here for good.
    Pixel commonBits = kOpaque;
    for (Pixel& pixel : target) {
        pixel = source[nextColumn()];
        commonBits &= pixel;
    }
    return commonBits == kOpaque;
}

}  // namespace

// At zoom 2, with the image's left edge at -3 and the clip's at 0, the step is 0.5 and `left_` is
// 1.5.
ImageSurface::ImageSurface(ConstPixelView image, const ViewLayout& layout, ColumnRule rule)
    : image_(image),
      step_(1 / layout.zoom),
      left_(step_ * layout.clip.left - step_ * std::trunc(layout.imageRect.left)),
      top_(-step_ * std::trunc(layout.imageRect.top)) {
    if (rule == ColumnRule::kTable) BuildColumnTable(layout.clip.right - layout.clip.left);
}

void ImageSurface::BuildColumnTable(int count) {
    columnTable_.resize(count);
    for (int i = 0; i < count; ++i) columnTable_[i] = IndexWithin(i * step_, image_.width);
}

bool ImageSurface::ResampleRow(int y, std::span<Pixel> target) const {
    const int row = IndexWithin(y * step_ + top_, image_.height);
    return columnTable_.empty() ? ResampleNearest(row, target) : Resample(row, target);
}

// The position counts pixels from the start of the image, not of the row.
bool ImageSurface::ResampleNearest(int row, std::span<Pixel> target) const {
    const int rowStart = row * image_.width;
    const double last = rowStart + image_.width - 1;
    double position = rowStart + left_;
    return Gather(image_.RowFromTop(row).data(), target, [&position, rowStart, last, step = step_] {
        const int column = static_cast<int>(std::min(last, position)) - rowStart;
        // In row 0, a start of 1.5 and a step of 0.5 pick columns 1, 2, 2, 3.
        position += step;
        return column;
    });
}

bool ImageSurface::Resample(int row, std::span<Pixel> target) const {
    const int rowStart = row * image_.width;
    const int first = IndexWithin(std::trunc(rowStart + left_) - rowStart, image_.width);
    const int last = image_.width - 1;
    auto entry = columnTable_.begin();
    // For the same start, `first` is 1 and the table holds 0, 0, 1, 1, which gives columns 1, 1,
    // 2, 2.
    return Gather(image_.RowFromTop(row).data(), target, [&] { return std::min(first + *entry++, last); });
}

}  // namespace ImageRendering

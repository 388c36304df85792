/*
 * Works out the source column of each clip column once, in the constructor, so that a row takes
 * just one row lookup and a copy through the table.
 */
#include "rendering/view/nearest_sampler.h"

#include <cmath>

namespace ImageRendering {
namespace {

int IndexWithin(double position, int count) {
    return std::max(0, Platform::SaturateToInt(position, count - 1));
}

}  // namespace

NearestSampler::NearestSampler(ConstPixelView image, const ViewLayout& layout, ColumnRule rule)
    : image_(image),
      step_(1 / layout.zoom),
      top_(std::trunc(layout.imageRect.top)),
      columnTable_(layout.clip.right - layout.clip.left) {
    // Scaled image columns left of the clip; negative when the image starts to the right of it.
    const double hidden = layout.clip.left - std::trunc(layout.imageRect.left);
    for (size_t i = 0; i < columnTable_.size(); ++i) {
        // At zoom 2 with 3 columns hidden, the first rule gives columns 1, 2, 2, 3 and the second
        // 1, 1, 2, 2.
        const double position = rule == ColumnRule::kFromImageEdge ? (hidden + i) * step_
                                                                   : std::trunc(hidden * step_) + i * step_;
        columnTable_[i] = IndexWithin(position, image.width);
    }
}

bool NearestSampler::ResampleRow(int y, std::span<Pixel> target) const {
    const Pixel* source = image_.RowFromTop(IndexWithin((y - top_) * step_, image_.height)).data();
    Pixel* next = target.data();
    Pixel commonBits = kOpaque;
    for (const int column : columnTable_) commonBits &= * next++ = source[column];
    return commonBits == kOpaque;
}

}  // namespace ImageRendering

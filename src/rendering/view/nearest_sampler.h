#pragma once

#include <span>
#include <vector>

#include "rendering/pixel_view.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

// Where the image starts left of the view, the two rules can differ by one source column.
enum class ColumnRule {
    kFromImageEdge,    // source pixels are as wide in the view wherever they lie
    kFromFirstColumn,  // the view starts with a whole source pixel
};

// Scales the image to a layout by nearest neighbour, a row at a time. It never reads outside the image: a
// column or row beyond it is the last one.
class NearestSampler {
public:
    // The layout's clip rectangle must not be empty.
    NearestSampler(ConstPixelView image, const ViewLayout& layout, ColumnRule rule);

    // Fills `target`, which is as wide as the clip rectangle, with the image's part of view row `y`.
    // Returns whether all of those pixels are opaque.
    bool ResampleRow(int y, std::span<Pixel> target) const;

private:
    ConstPixelView image_;
    double step_;
    double top_;
    std::vector<int> columnTable_;
};

}  // namespace ImageRendering

#pragma once

#include <span>
#include <vector>

#include "rendering/pixel_view.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

// The two ways of picking source columns. They can differ by one column.
enum class ColumnRule {
    kRunningSum,  // step by step from the view's edge, which may cut through a source pixel
    kTable,       // looked up; the view starts with a whole source pixel
};

// Scales the image to a layout by nearest neighbour, a row at a time. It never reads outside the image: a
// column or row beyond it is the last one.
//
// At a zoom such as 3, window pixels fall right on the boundaries between source pixels, and rounding picks
// the side. So the order of the arithmetic here shows in the picture.
class ImageSurface {
public:
    // The layout's clip rectangle must not be empty.
    ImageSurface(ConstPixelView image, const ViewLayout& layout, ColumnRule rule);

    // Fills `target`, which is as wide as the clip rectangle, with the image's part of view row `y`.
    // Returns whether all of those pixels are opaque.
    bool ResampleRow(int y, std::span<Pixel> target) const;

private:
    void BuildColumnTable(int count);
    bool ResampleNearest(int row, std::span<Pixel> target) const;
    bool Resample(int row, std::span<Pixel> target) const;

    ConstPixelView image_;
    double step_;
    double left_;                   // the source x of the clip rectangle's first column
    double top_;                    // the source y of the view's first row
    std::vector<int> columnTable_;  // empty under kRunningSum
};

}  // namespace ImageRendering

#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "rendering/pixel_view.h"

namespace ImageRendering {

// A byte for each image pixel; non-zero marks it.
using MaskView = BasicPixelView<const BYTE>;

// The control's one copy of the image, in square pixels, and its mask. Both have the same row order.
class ImageStore {
public:
    bool HasImage() const { return !Pixels().IsEmpty(); }
    SIZE Size() const { return size_; }
    ConstPixelView Pixels() const { return {pixels_.get(), size_.cx, size_.cy, order_}; }
    MaskView Mask() const { return {mask_.empty() ? nullptr : mask_.data(), size_.cx, size_.cy, order_}; }

    // Takes a copy of the frame, resampled to `size`, and drops the mask. When memory runs out, it throws and
    // holds no image.
    void Load(ConstPixelView frame, SIZE size);
    void Free();

    // The bytes' rows are in the store's current order. Empty for no mask.
    void SetMask(std::span<const BYTE> bytes) { mask_ = std::vector(bytes.begin(), bytes.end()); }

    // Turns the stored rows over when that is a change, so that the picture stays upright.
    void SetRowOrder(RowOrder order);

private:
    PixelView WritablePixels() { return {pixels_.get(), size_.cx, size_.cy, order_}; }

    std::unique_ptr<Pixel[]> pixels_;
    std::vector<BYTE> mask_;
    SIZE size_{};
    RowOrder order_ = RowOrder::kBottomUp;
};

// The size at which a frame has the given display aspect in square pixels. A side only ever shrinks.
SIZE SquarePixelSize(SIZE frame, double aspect);

}  // namespace ImageRendering

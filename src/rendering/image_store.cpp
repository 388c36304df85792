#include "rendering/image_store.h"

#include "platform/numbers.h"
#include "rendering/pixel_rows.h"

namespace ImageRendering {
namespace {

// The first and the last sample lie on the source's edges.
int SourceIndex(int index, int count, int sourceCount) {
    return count < 2 ? 0 : static_cast<int>(std::int64_t{sourceCount - 1} * index / (count - 1));
}

void Resample(ConstPixelView source, PixelView target) {
    std::vector<int> columns(target.width);
    for (int x = 0; x < target.width; ++x) columns[x] = SourceIndex(x, target.width, source.width);

    // Rows are picked in the frame's own order, and only then turned over.
    for (int row = 0; row < target.height; ++row) {
        const auto from = source.Row(SourceIndex(row, target.height, source.height));
        const auto to = target.Row(source.order == target.order ? row : target.height - 1 - row);
        std::ranges::transform(columns, to.begin(), [&](int column) { return from[column]; });
    }
}

}  // namespace

void ImageStore::Load(ConstPixelView frame, SIZE size) {
    // A video brings frame after frame of one size, and they all go into the same buffer.
    auto pixels = size.cx == size_.cx && size.cy == size_.cy ? std::move(pixels_) : nullptr;
    Free();
    if (!pixels) pixels = std::make_unique_for_overwrite<Pixel[]>(static_cast<size_t>(size.cx) * size.cy);

    const PixelView target{pixels.get(), size.cx, size.cy, order_};
    if (size.cx == frame.width && size.cy == frame.height) {
        CopyPicture(frame, target);
    } else if (!target.IsEmpty()) {
        Resample(frame, target);
    }
    pixels_ = std::move(pixels);
    size_ = size;
}

void ImageStore::Free() {
    pixels_.reset();
    SetMask({});
    size_ = {};
}

void ImageStore::SetRowOrder(RowOrder order) {
    if (order == order_) return;
    order_ = order;
    FlipRows(WritablePixels());
    if (!mask_.empty()) FlipRows(BasicPixelView<BYTE>{mask_.data(), size_.cx, size_.cy});
}

SIZE SquarePixelSize(SIZE frame, double aspect) {
    if (static_cast<double>(frame.cx) / frame.cy == aspect) return frame;
    const double scale = std::min(frame.cx / (frame.cy * aspect), 1.0);
    return {Platform::SaturateToInt(frame.cy * scale * aspect), Platform::SaturateToInt(frame.cy * scale)};
}

}  // namespace ImageRendering

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ImageRendering {

// The bytes B, G, R, A: as a number, 0xAARRGGBB.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaque = 0xFF000000;

// The colour bytes of a COLORREF, with alpha 0.
constexpr Pixel PixelOfColor(std::uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

enum class RowOrder { kTopDown, kBottomUp };

// Someone else's pixels, in rows without gaps between them.
template <typename Element>
struct BasicPixelView {
    Element* data = nullptr;
    int width = 0;
    int height = 0;
    RowOrder order = RowOrder::kTopDown;

    bool IsEmpty() const { return !data || width <= 0 || height <= 0; }
    std::span<Element> All() const {
        return {data, IsEmpty() ? 0 : static_cast<std::size_t>(width) * height};
    }

    // A row as it lies in memory, and rows counted from an edge of the picture.
    std::span<Element> Row(int index) const {
        return All().subspan(static_cast<std::size_t>(index) * width, width);
    }
    std::span<Element> RowFromTop(int y) const {
        return Row(order == RowOrder::kTopDown ? y : height - 1 - y);
    }
    std::span<Element> RowFromBottom(int y) const { return RowFromTop(height - 1 - y); }

    BasicPixelView UpsideDown() const {
        return {data, width, height, order == RowOrder::kTopDown ? RowOrder::kBottomUp : RowOrder::kTopDown};
    }

    operator BasicPixelView<const Element>() const { return {data, width, height, order}; }
};

using PixelView = BasicPixelView<Pixel>;
using ConstPixelView = BasicPixelView<const Pixel>;

}  // namespace ImageRendering

#pragma once

#include <functional>

#include "platform/error.h"
#include "platform/pixel_frames.h"

namespace Testing {

// The pixel, as 0xAARRGGBB, at a position counted from the top left.
using Picture = std::function<std::uint32_t(int x, int y)>;

inline Picture Solid(std::uint32_t rgb) {
    return [rgb](int, int) { return 0xFF000000 | rgb; };
}

// Opaque, and no two pixels alike: x in the upper twelve bits, y in the lower.
inline std::uint32_t Numbered(int x, int y) {
    return 0xFF000000 | x << 12 | y;
}

// A 32-bit frame of the registered component.
inline Platform::ComPtr<IPixelFrame> MakeFrame(SIZE size, const Picture& picture, SIZE aspect = {},
                                               LONG colorSpace = PIXELFRAME_CSP_BGRA32) {
    const Platform::FrameFormat format{colorSpace, size, aspect};
    const auto frame = Platform::CreatePixelFrame(format);
    const auto pixels = Platform::PixelsOf(Platform::Required(frame.Get()), format);
    for (int y = 0; y < size.cy; ++y) {
        const int row = format.IsBottomUp() ? size.cy - 1 - y : y;
        for (int x = 0; x < size.cx; ++x) pixels[row * size.cx + x] = picture(x, y);
    }
    return frame;
}

}  // namespace Testing

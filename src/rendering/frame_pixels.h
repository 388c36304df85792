#pragma once

#include "platform/pixel_frames.h"
#include "rendering/pixel_view.h"

namespace ImageRendering {

// The pixels of a 32-bit frame, valid while it lives; empty for any other frame, or a damaged one.
inline PixelView PixelViewOf(IPixelFrame& frame) {
    const Platform::FrameFormat format = Platform::FormatOf(frame);
    const auto pixels = Platform::PixelsOf(frame, format);
    if (pixels.empty()) return {};
    return {pixels.data(), format.size.cx, format.size.cy,
            format.IsBottomUp() ? RowOrder::kBottomUp : RowOrder::kTopDown};
}

}  // namespace ImageRendering

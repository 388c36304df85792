#pragma once

// What users of the pixel-frame component share.

#include <windows.h>

#include <pixel_frame.h>

#include <cstdint>
#include <span>

#include "platform/com_values.h"

// A colour space is one of these layouts, with the flag when its rows are stored from the bottom up.
inline constexpr LONG PIXELFRAME_CSP_BGRA32 = 0x40;
inline constexpr LONG PIXELFRAME_CSP_BGR24 = 0x200;
inline constexpr LONG PIXELFRAME_CSP_BOTTOM_UP = static_cast<LONG>(0x80000000);

namespace Platform {

// What a frame says about itself. A value that it does not answer is 0.
struct FrameFormat {
    LONG colorSpace = 0;
    SIZE size{};
    SIZE aspect{};

    LONG Layout() const { return colorSpace & ~PIXELFRAME_CSP_BOTTOM_UP; }
    bool IsBottomUp() const { return (colorSpace & PIXELFRAME_CSP_BOTTOM_UP) != 0; }
};

// These serve IPixelFrame and IPixelFrameFormat alike.
template <typename Object>
FrameFormat FormatOf(Object& object) {
    FrameFormat format;
    object.get_ColorSpace(&format.colorSpace);
    object.get_Width(&format.size.cx);
    object.get_Height(&format.size.cy);
    object.get_AspectX(&format.aspect.cx);
    object.get_AspectY(&format.aspect.cy);
    return format;
}

template <typename Object>
bool PutFormat(Object& object, const FrameFormat& format) {
    return SUCCEEDED(object.put_Width(format.size.cx)) && SUCCEEDED(object.put_Height(format.size.cy)) &&
           SUCCEEDED(object.put_AspectX(format.aspect.cx)) &&
           SUCCEEDED(object.put_AspectY(format.aspect.cy)) &&
           SUCCEEDED(object.put_ColorSpace(format.colorSpace));
}

// The frame's buffer, valid while the frame lives; empty when it has none, or is a proxy.
std::span<BYTE> BufferOf(IPixelFrame& frame);

// The pixels of a 32-bit frame of that format. Empty when the format is another, a side is not positive or
// the buffer is too small.
std::span<std::uint32_t> PixelsOf(IPixelFrame& frame, const FrameFormat& format);

// A new frame with its buffer; null when the component is missing or out of memory.
ComPtr<IPixelFrame> CreatePixelFrame(const FrameFormat& format);

// A copy of the frame in 32 bits, bottom-up; null when it cannot be converted.
ComPtr<IPixelFrame> ConvertPixelFrame(IPixelFrame& source);

}  // namespace Platform

#include "platform/pixel_frames.h"

namespace Platform {

std::span<BYTE> BufferOf(IPixelFrame& frame) {
    // A proxy, which this interface gives away, hands out a copy of the first byte for the whole buffer.
    if (Query<IClientSecurity>(&frame)) return {};
    BYTE* buffer = nullptr;
    LONG size = 0;
    frame.get_Buffer(&buffer);
    frame.get_BufferSize(&size);
    if (!buffer || size <= 0) return {};
    return {buffer, static_cast<size_t>(size)};
}

std::span<std::uint32_t> PixelsOf(IPixelFrame& frame, const FrameFormat& format) {
    if (format.Layout() != PIXELFRAME_CSP_BGRA32 || format.size.cx <= 0 || format.size.cy <= 0) return {};
    const std::uint64_t count = std::uint64_t{1} * format.size.cx * format.size.cy;
    const std::span<BYTE> buffer = BufferOf(frame);
    if (count > buffer.size() / sizeof(std::uint32_t)) return {};
    return {reinterpret_cast<std::uint32_t*>(buffer.data()), static_cast<size_t>(count)};
}

ComPtr<IPixelFrame> CreatePixelFrame(const FrameFormat& format) {
    constexpr LONG kAllPlanes = -1;
    const auto frame = CreateObject<IPixelFrame>(CLSID_PixelFrame);
    const bool ready = frame && PutFormat(*frame.Get(), format) && SUCCEEDED(frame->Allocate()) &&
                       SUCCEEDED(frame->PrepareWrite(kAllPlanes));
    return ready ? frame : nullptr;
}

ComPtr<IPixelFrame> ConvertPixelFrame(IPixelFrame& source) {
    FrameFormat wanted = FormatOf(source);
    wanted.colorSpace = PIXELFRAME_CSP_BGRA32 | PIXELFRAME_CSP_BOTTOM_UP;

    const auto format = CreateObject<IPixelFrameFormat>(CLSID_PixelFrameFormat);
    const auto converter = CreateObject<IPixelFrameConverter>(CLSID_PixelFrameConverter);
    ComPtr<IMediaData> result;
    const bool converted = format && converter && SUCCEEDED(format->Reset()) &&
                           PutFormat(*format.Get(), wanted) &&
                           SUCCEEDED(converter->SetTargetFormat(format.Get())) &&
                           SUCCEEDED(converter->Convert(&source, &result));
    return converted ? Query<IPixelFrame>(result.Get()) : nullptr;
}

}  // namespace Platform

/*
 * Copies a frame into a new 32-bit one, row by row, turning the rows over when source and target
 * differ in their order. SetTargetFormat must succeed before Convert can work.
 */
#include "converter.h"

#include <algorithm>

#include "frame.h"

using namespace Platform;

namespace PixelFrames {
namespace {

constexpr size_t kTargetPixelSize = 4;

size_t BytesPerPixel(const FrameFormat& format) {
    switch (format.Layout()) {
        case PIXELFRAME_CSP_BGR24: return 3;
        case PIXELFRAME_CSP_BGRA32: return 4;
        default: throw ComError(E_INVALIDARG);
    }
}

void ConvertRow(std::span<const BYTE> source, size_t bytesPerPixel, std::span<BYTE> target) {
    std::ranges::fill(target, 0xFF);  // a source without alpha is opaque
    for (size_t x = 0; x < source.size() / bytesPerPixel; ++x) {
        // The pixel 10 20 30 becomes 10 20 30 FF; a four-byte pixel brings its own alpha.
        std::copy_n(&source[x * bytesPerPixel], bytesPerPixel, &target[x * kTargetPixelSize]);
    }
}

}  // namespace

STDMETHODIMP Converter::SetTargetFormat(IPixelFrameFormat* format) {
    return Guard([&] {
        const FrameFormat target = FormatOf(Required(format));
        if (target.Layout() != PIXELFRAME_CSP_BGRA32) throw ComError(E_INVALIDARG);
        target_ = target;
    });
}

STDMETHODIMP Converter::Convert(IPixelFrame* source, IMediaData** result) {
    return Guard([&] {
        Required(result) = nullptr;
        if (!target_) throw ComError(E_UNEXPECTED);

        const FrameFormat from = FormatOf(Required(source));
        const std::span<const BYTE> input = BufferOf(*source);
        const size_t bytesPerPixel = BytesPerPixel(from);
        // Comes before the casts to size_t, which would make a negative size huge, and before the
        // division by the width.
        if (from.size.cx <= 0 || from.size.cy <= 0) throw ComError(E_INVALIDARG);
        const size_t width = from.size.cx;
        const size_t height = from.size.cy;
        // Dividing cannot overflow as a product could. At 640 x 480 and 3 bytes a pixel, 921600
        // bytes give 480 rows; one byte less gives 479 and is refused.
        if (input.size() / bytesPerPixel / width < height) throw ComError(E_INVALIDARG);

        const auto frame = ComObject<Frame>::Create();
        PutFormat(*frame.Get(), {target_->colorSpace, from.size, target_->aspect});
        // Allocate sizes the buffer from the format, so the format has to be put first.
        ThrowIfFailed(frame->Allocate());
        const std::span<BYTE> output = BufferOf(*frame.Get());
        for (size_t row = 0; row < height; ++row) {
            // With 480 rows in opposite orders, output row 0 comes from source row 479.
            const size_t sourceRow = from.IsBottomUp() == target_->IsBottomUp() ? row : height - 1 - row;
            ConvertRow(input.subspan(sourceRow * width * bytesPerPixel, width * bytesPerPixel), bytesPerPixel,
                       output.subspan(row * width * kTargetPixelSize, width * kTargetPixelSize));
        }
        HandOut(frame, result);
    });
}

}  // namespace PixelFrames

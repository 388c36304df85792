/*
 * Keeps a bitmap in a memory device context and, apart from it, a block of pixels of the same
 * size. Prepare has to come first; CopyPixels then carries the pixels into the context, and
 * Present the context to the target.
 */
#include "rendering/back_buffer.h"

#include "platform/error.h"
#include "rendering/frame_pixels.h"

namespace ImageRendering {
namespace {

BITMAPINFO BitmapInfoOf(ConstPixelView pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    // A negative height tells GDI that the first row in memory is the top one.
    info.bmiHeader.biHeight = pixels.order == RowOrder::kBottomUp ? pixels.height : -pixels.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

void CBackBuffer::Prepare(SIZE size) {
    if (!dc_ || size.cx != size_.cx || size.cy != size_.cy) {
        Release();

        // Compatible with the screen rather than the target, which may be a monochrome memory context.
        const Platform::WindowDC screen = Platform::GetWindowClientDC(nullptr);
        bitmap_.reset(CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
        if (bitmap_) dc_.reset(CreateCompatibleDC(screen.get()));
        // Without a bitmap no context is made, so this test covers both failures, and with dc_
        // still null the next call starts over.
        if (!dc_) throw Platform::ComError(E_OUTOFMEMORY);
        SelectObject(dc_.get(), bitmap_.get());
        size_ = size;
    }
    if (pixels_.IsEmpty()) CreateFrame();
}

void CBackBuffer::EnsurePixels() {
    if (!pixels_.IsEmpty()) return;
    plainPixels_.resize(static_cast<size_t>(size_.cx) * size_.cy);
    pixels_ = {plainPixels_.data(), size_.cx, size_.cy};
}

PixelView CBackBuffer::BeginRendering(RowOrder order) {
    // Cleared first, so a rendering that throws halfway is not taken for a finished one. Setting
    // the order moves no rows.
    rendered_ = false;
    pixels_.order = order;
    return pixels_;
}

void CBackBuffer::CopyPixels() const {
    BlitPixels(pixels_, DC());
}

void CBackBuffer::Present(HDC target) const {
    BitBlt(target, 0, 0, size_.cx, size_.cy, DC(), 0, 0, SRCCOPY);
}

// The assignment replaces the members in the order of their declaration, the bitmap before the
// context.
void CBackBuffer::Release() {
    dc_.reset();  // a bitmap cannot be deleted while it is selected
    *this = {};
}

void CBackBuffer::CreateFrame() {
    frame_ = Platform::CreatePixelFrame({PIXELFRAME_CSP_BGRA32, size_, size_});
    if (frame_) pixels_ = PixelViewOf(*frame_.Get());
}

void BlitPixels(ConstPixelView pixels, HDC dc) {
    if (pixels.IsEmpty()) return;
    const BITMAPINFO info = BitmapInfoOf(pixels);
    SetDIBitsToDevice(dc, 0, 0, pixels.width, pixels.height, 0, 0, 0, pixels.height, pixels.data, &info,
                      DIB_RGB_COLORS);
}

}  // namespace ImageRendering

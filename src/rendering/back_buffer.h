#pragma once

#include <vector>

#include "platform/handles.h"
#include "platform/pixel_frames.h"
#include "rendering/pixel_view.h"

namespace ImageRendering {

// Where a redraw is put together, in two stages of the client area's size. The pixels hold the scaled image
// and outlast the redraw, so that moving a track need not scale it again; the memory device context takes a
// copy of them and everything that is drawn on top.
class CBackBuffer {
public:
    // Keeps what it has while the size stays the same. Throws when there is no device context to be had.
    void Prepare(SIZE size);

    SIZE Size() const { return size_; }
    HDC DC() const { return dc_.get(); }

    // The pixels live in a frame, so that the transform engine can draw into them. Without the pixel-frame
    // component there is no frame, and the pixels are empty.
    IPixelFrame* Frame() const { return frame_.Get(); }
    PixelView Pixels() const { return pixels_; }

    // Makes do with plain memory where there is no frame.
    void EnsurePixels();

    // Each scheme renders in a row order of its own. The pixels count as stale until FinishRendering.
    PixelView BeginRendering(RowOrder order);
    void FinishRendering() { rendered_ = !pixels_.IsEmpty(); }
    bool HoldsRendering(RowOrder order) const { return rendered_ && pixels_.order == order; }

    void CopyPixels() const;
    void Present(HDC target) const;

private:
    void Release();
    void CreateFrame();

    SIZE size_{};
    Platform::UniqueBitmap bitmap_;
    Platform::UniqueMemoryDC dc_;  // goes first, and so lets go of the bitmap
    Platform::ComPtr<IPixelFrame> frame_;
    std::vector<Pixel> plainPixels_;
    PixelView pixels_;
    bool rendered_ = false;
};

// Copies the pixels to the origin of a device context.
void BlitPixels(ConstPixelView pixels, HDC dc);

}  // namespace ImageRendering

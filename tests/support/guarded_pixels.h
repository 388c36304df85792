/*
 * Places test pixels at the very end of committed memory, between two reserved pages that fault
 * when touched.
 */
#pragma once

#include <windows.h>

#include "rendering/pixel_view.h"
#include "support/frames.h"

namespace Testing {

// Pixels that end right before a page that cannot be touched, so that an overrun crashes the test.
class GuardedPixels {
public:
    GuardedPixels(SIZE size, const Picture& picture,
                  ImageRendering::RowOrder order = ImageRendering::RowOrder::kBottomUp) {
        constexpr size_t kPage = 4096;
        const size_t bytes = sizeof(ImageRendering::Pixel) * size.cx * size.cy;
        // Rounded up to whole pages: 37 by 23 pixels take 3404 bytes in a page of 4096, so they
        // start 692 bytes into it and end at its edge.
        const size_t usable = (bytes + kPage - 1) / kPage * kPage;
        block_ = static_cast<BYTE*>(VirtualAlloc(nullptr, usable + 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
        VirtualAlloc(block_ + kPage, usable, MEM_COMMIT, PAGE_READWRITE);
        view = {reinterpret_cast<ImageRendering::Pixel*>(block_ + kPage + usable - bytes), size.cx, size.cy,
                order};
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) view.RowFromTop(y)[x] = picture(x, y);
        }
    }
    GuardedPixels(const GuardedPixels&) = delete;
    GuardedPixels& operator=(const GuardedPixels&) = delete;
    // MEM_RELEASE demands a size of 0 and frees the whole reservation.
    ~GuardedPixels() { VirtualFree(block_, 0, MEM_RELEASE); }

    ImageRendering::PixelView view;

private:
    BYTE* block_;
};

}  // namespace Testing

/*
 * Sets up a host window showing a large picture, and two plain GDI workloads to measure it
 * against. The constructor hands the frame to the host and fixes the view. StretchAndPresent and
 * CopyAndPresent return closures that draw into a memory bitmap and then copy that to the window;
 * they use the fixture's members, so they must not outlive the test.
 */
#pragma once

#include "ratio.h"
#include "support/host.h"

namespace Benchmark {

// A 3840 x 2160 image at zoom 0.73 in a 1920 x 1080 window, and plain GDI doing the same.
class FullScreen : public testing::Test {
protected:
    static constexpr SIZE kWindow{1920, 1080};
    static constexpr SIZE kImage{3840, 2160};
    static constexpr double kZoom = 0.73;

    FullScreen() {
        SelectObject(buffer_.get(), bitmap_.get());
        host->SetMediaData(frame_.Get());
        host->put_viewCenterX(kImage.cx / 2.0);
        host->put_viewCenterY(kImage.cy / 2.0);
        host->put_viewZoom(kZoom);
    }

    // StretchDIBits of the visible part, then BitBlt.
    Work StretchAndPresent(int mode) {
        return [this, mode] {
            // At zoom 0.73 the window shows 2630 x 1479 image pixels, which start at (605, 340)
            // when centred.
            const SIZE part{static_cast<LONG>(kWindow.cx / kZoom), static_cast<LONG>(kWindow.cy / kZoom)};
            const BITMAPINFO format = FormatOf(kImage);
            SetStretchBltMode(buffer_.get(), mode);
            StretchDIBits(buffer_.get(), 0, 0, kWindow.cx, kWindow.cy, (kImage.cx - part.cx) / 2,
                          (kImage.cy - part.cy) / 2, part.cx, part.cy, pixels_, &format, DIB_RGB_COLORS,
                          SRCCOPY);
            Present();
        };
    }

    // SetDIBitsToDevice of a window's worth of pixels, then BitBlt.
    Work CopyAndPresent() {
        return [this] {
            const BITMAPINFO format = FormatOf(kWindow);
            SetDIBitsToDevice(buffer_.get(), 0, 0, kWindow.cx, kWindow.cy, 0, 0, 0, kWindow.cy, pixels_,
                              &format, DIB_RGB_COLORS);
            Present();
        };
    }

    Testing::Host host{kWindow};

private:
    static BITMAPINFO FormatOf(SIZE size) {
        // A positive height tells GDI that the rows run from the bottom up.
        return {{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    }

    void Present() { BitBlt(window_.get(), 0, 0, kWindow.cx, kWindow.cy, buffer_.get(), 0, 0, SRCCOPY); }

    Platform::ComPtr<IPixelFrame> frame_ = Testing::MakeFrame(kImage, Testing::Numbered);
    const BYTE* pixels_ = Platform::BufferOf(*frame_.Get()).data();
    // The order matters: the bitmap and the memory DC need the window DC, which needs the host's
    // window. Destruction runs backwards, so the memory DC goes before the bitmap that is selected
    // into it.
    Platform::WindowDC window_ = Platform::GetWindowClientDC(host.Window());
    Platform::UniqueBitmap bitmap_{CreateCompatibleBitmap(window_.get(), kWindow.cx, kWindow.cy)};
    Platform::UniqueMemoryDC buffer_{CreateCompatibleDC(window_.get())};
};

}  // namespace Benchmark

#include "control/control.h"
#include "rendering/frame_pixels.h"
#include "rendering/masked_renderer.h"
#include "rendering/pixel_rows.h"

using namespace ImageRendering;
using namespace Platform;

namespace {

// The element counts of a byte array of three dimensions. Nothing for any other array, or none.
std::optional<std::array<ULONG, 3>> GetSafeArrayBounds3(SAFEARRAY** array) {
    std::array<ULONG, 3> counts{};
    return array && GetSafeArrayCounts(*array, VT_UI1, 1, counts) ? std::optional(counts) : std::nullopt;
}

}  // namespace

STDMETHODIMP Scenara5::SetMediaData(IUnknown* media) {
    return Call([&] {
        if (!media) return;
        LoadPixelFrame(media);
        Redraw(RedrawMode::kNormal);
    });
}

// A frame that is refused changes nothing.
void Scenara5::LoadPixelFrame(IUnknown* media) {
    auto frame = Query<IPixelFrame>(media);
    if (frame && FormatOf(*frame.Get()).Layout() != PIXELFRAME_CSP_BGRA32)
        frame = ConvertPixelFrame(*frame.Get());
    if (!frame) return;
    const SIZE aspect = FormatOf(*frame.Get()).aspect;
    const ConstPixelView pixels = PixelViewOf(*frame.Get());
    if (pixels.IsEmpty()) return;

    aspect_ = aspect.cx > 0 && aspect.cy > 0 ? static_cast<double>(aspect.cx) / aspect.cy : -1;
    hostSize_ = {pixels.width, pixels.height};
    // An image that does not fit into memory leaves the control without one, and that is no error to the
    // host.
    Guard(
        [&] { image_.Load(pixels, Scale().HasAspect() ? SquarePixelSize(hostSize_, aspect_) : hostSize_); });
    viewManager_.SetImage(image_.Pixels());
}

void Scenara5::FreeImage() {
    image_.Free();
    viewManager_.SetImage({});
    Invalidate();
}

// The back buffer's pixels, in the row order of the scheme: the scaled image without the tracks. Null when
// the view manager has composed nothing at this size.
ComPtr<IPixelFrame> Scenara5::GetScreenImage() const {
    if (customizeScheme_ && !backBuffer_.HoldsRendering(CViewManager::kRowOrder)) return nullptr;
    const ConstPixelView pixels = backBuffer_.Pixels();
    const LONG colorSpace = PIXELFRAME_CSP_BGRA32 | (customizeScheme_ ? 0 : PIXELFRAME_CSP_BOTTOM_UP);
    auto frame = CreatePixelFrame({colorSpace, {pixels.width, pixels.height}});
    if (!frame || pixels.IsEmpty()) return frame;

    const PixelView target = PixelViewOf(*frame.Get());
    if (target.width != pixels.width || target.height != pixels.height) return nullptr;
    CopyPicture(pixels, target);
    return frame;
}

STDMETHODIMP Scenara5::SetMask(SAFEARRAY** image) {
    return Call([&] {
        if (!IsReady()) return;
        image_.SetMask({});

        const auto width = static_cast<ULONG>(image_.Size().cx);
        const auto height = static_cast<ULONG>(image_.Size().cy);
        if (GetSafeArrayBounds3(image) != std::array{1UL, width, height}) return;
        image_.SetMask({static_cast<const BYTE*>((*image)->pvData), size_t{width} * height});
        Redraw(RedrawMode::kForced);
    });
}

STDMETHODIMP Scenara5::GetScreen(SAFEARRAY** image, VARIANT_BOOL* success) {
    return Call([&] {
        Required(success) = VARIANT_FALSE;
        const SIZE size = WindowSize();
        if (!image || size.cx == 0 || size.cy == 0) return;

        // Running out of memory is told through `success` alone.
        Guard([&] {
            auto screen = MakeSafeArray(
                VT_UI1, {sizeof(Pixel), static_cast<ULONG>(size.cx), static_cast<ULONG>(size.cy)});
            const PixelView target{static_cast<Pixel*>(screen->pvData), size.cx, size.cy,
                                   RowOrder::kBottomUp};
            RenderImageMasked(image_.Pixels(), image_.Mask(), GetViewImageRect(), look_, target);
            *image = screen.release();
            *success = VARIANT_TRUE;
        });
    });
}

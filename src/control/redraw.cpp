#include "control/control.h"
#include "rendering/zoomed_renderer.h"
#include "tracking/drawing.h"

using namespace ImageRendering;
using namespace Platform;

namespace {

RECT RectOf(SIZE size) {
    return {0, 0, size.cx, size.cy};
}

}  // namespace

void Scenara5::OnPaint() {
    HWND window = Window();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const ScopeExit endPaint([&] { EndPaint(window, &paint); });
    viewManager_.ResetFastWindowIfNeeded();
    Redraw(std::exchange(owedRedraw_, std::nullopt) == RedrawMode::kForced ? RedrawMode::kForced
                                                                           : RedrawMode::kNormal,
           dc);
}

// Draws at once rather than invalidating, so that a track is on the screen before its handler returns.
void Scenara5::Redraw(RedrawMode mode, HDC dc) {
    const SIZE size = WindowSize();
    const bool wanted = autoRefresh_ || mode == RedrawMode::kForced || mode == RedrawMode::kPrint;
    if (!wanted || size.cx < 1 || size.cy < 1) return;

    // Asked for from inside ChangeBackBuffer, while the host still holds the buffer: put it off.
    if (redrawing_) {
        if (owedRedraw_ != RedrawMode::kForced) owedRedraw_ = mode;
        return;
    }
    const auto redrawing = ScopedValue(redrawing_, true);

    backBuffer_.Prepare(size);
    HDC buffer = backBuffer_.DC();
    if (!(customizeScheme_ ? RedrawViewManager(mode) : DrawImageLayer(mode))) {
        Tracking::FillSolidRect(buffer, look_.backColor1, RectOf(size));
    } else if (!blockPaint_) {
        DrawTracks(buffer);
    }
    Events().Raise(DISPID_ChangeBackBuffer, HandleToLong(buffer));
    DrawBorder(buffer, RectOf(size), look_.windowStyle);

    if (!Window()) return;
    backBuffer_.Present(dc ? dc : GetWindowClientDC(Window()).get());
    if (owedRedraw_) InvalidateRect(Window(), nullptr, FALSE);
}

// Puts the scaled image into the back buffer's device context. False when there is none to show.
bool Scenara5::DrawImageLayer(RedrawMode mode) {
    if (mode != RedrawMode::kOverlaysOnly || !backBuffer_.HoldsRendering(RowOrder::kBottomUp)) {
        const PixelView pixels = backBuffer_.BeginRendering(RowOrder::kBottomUp);
        if (pixels.IsEmpty() || !image_.HasImage()) return false;
        RenderImageZoomed(image_.Pixels(), viewport_, look_, pixels);
        backBuffer_.FinishRendering();
    }
    if (!image_.HasImage()) return false;
    backBuffer_.CopyPixels();
    return true;
}

void Scenara5::DrawTracks(HDC dc) {
    const Tracking::ViewMapping mapping = TrackMapping();
    if (!mapping.IsUsable()) return;
    if (currentTrack_) {
        const auto loan = painter_.Borrow(dc);
        currentTrack_->Draw(painter_, mapping);
    } else {
        trackManager_.Draw(dc, mapping);
    }
}

// Leaves the drawing to WM_PAINT.
void Scenara5::Invalidate() const {
    if (Window()) InvalidateRect(Window(), nullptr, TRUE);
}

// What the window shows; for a control that has not drawn a window, the image alone.
void Scenara5::DrawPicture(HDC dc, const RECT& bounds) {
    const SIZE size{bounds.right - bounds.left, bounds.bottom - bounds.top};
    if (size.cx == 0 || size.cy == 0) return;

    CBackBuffer windowless;
    const CBackBuffer& picture = Window() && backBuffer_.DC() ? backBuffer_ : windowless;
    if (&picture == &windowless) {
        // A printer's bounds can be vast; the picture is stretched to them.
        constexpr LONG kMaxSide = 4096;
        windowless.Prepare({std::min(std::abs(size.cx), kMaxSide), std::min(std::abs(size.cy), kMaxSide)});
        RenderImageZoomed(image_.Pixels(), viewport_, look_, windowless.Pixels());
        windowless.CopyPixels();
        DrawBorder(windowless.DC(), RectOf(windowless.Size()), look_.windowStyle);
    }
    // The default mode would AND together the pixels that it merges.
    const bool saved = SaveDC(dc);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, bounds.left, bounds.top, size.cx, size.cy, picture.DC(), 0, 0, picture.Size().cx,
               picture.Size().cy, SRCCOPY);
    if (saved) RestoreDC(dc, -1);
}

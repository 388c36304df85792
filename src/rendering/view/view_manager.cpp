/*
 * Holds the image, the settings and the layout, and composes frames from them. SetImage and
 * OnSettingsChanged mark the frame as stale and also pass the change on to a fast window that can
 * use it. Render stores the buffer's size, applies the fit in force, renews the layout and
 * composes only if the old frame no longer serves. Fits and conversions rely on that stored size,
 * which is zero until the first Render.
 */
#include "rendering/view/view_manager.h"

#include "rendering/pixel_bitmap.h"
#include "rendering/view/composition.h"
#include "rendering/view/fast_window/frame_fast_window.h"

namespace ImageRendering {
namespace {

SceneLook LookOf(const ViewSettings& settings) {
    return {settings.viewport, settings.backClearColor, settings.options[VIEWOPT_CHECKERBOARD]};
}

void Truncate(Tracking::PointXY point, int& x, int& y) {
    x = Platform::SaturateToInt(point.x);
    y = Platform::SaturateToInt(point.y);
}

}  // namespace

// Both are defined here because the unique_ptr needs the complete FrameFastWindow, which the
// header only declares.
CViewManager::CViewManager() = default;
CViewManager::~CViewManager() = default;

void CViewManager::SetWindow(HWND window) {
    if (window == window_) return;
    window_ = window;
    // StartFastWindow creates a fast window only where there is none, so the old one has to go
    // first.
    fastWindow_.reset();
    if (fastWindowEnabled_) StartFastWindow();
}

void CViewManager::SetImage(ConstPixelView image) {
    image_ = image;
    InvalidateFrame();
    if (IsFastWindowRunning()) fastWindow_->SetImage(image);
    ResetFastWindowIfNeeded();
}

void CViewManager::OnSettingsChanged() {
    InvalidateFrame();
    if (fastWindow_) fastWindow_->SetLook(LookOf(settings_));
}

void CViewManager::SetZoom(double zoom, Recenter recenter) {
    if (settings_.viewport.zoom < 0) return;
    const double width = image_.width;
    const double height = image_.height;
    // An image of 400 by 300 in a view of 800 by 600 counts as smaller below zoom 2; at exactly 2
    // it fills the view and the centre stays.
    const bool smaller = zoom < viewSize_.cx / width && zoom < viewSize_.cy / height;
    settings_.viewport.zoom = zoom;
    if (recenter == Recenter::kIfSmaller && smaller) settings_.viewport.center = {width / 2, height / 2};
    OnSettingsChanged();
}

void CViewManager::WindowToImage(int& x, int& y) const {
    if (settings_.viewport.zoom != 0)
        Truncate(settings_.viewport.ToImage(Tracking::ToPointXY({x, y}), viewSize_), x, y);
}

void CViewManager::ImageToWindow(int& x, int& y) const {
    Truncate(settings_.viewport.ToWindow(Tracking::ToPointXY({x, y}), viewSize_), x, y);
}

void CViewManager::WindowToImageLength(int& length) const {
    if (settings_.viewport.zoom > 0) length = Platform::SaturateToInt(length / settings_.viewport.zoom);
}

void CViewManager::ImageToWindowLength(int& length) const {
    // Zero is allowed here, unlike in the division above, and turns every length into 0.
    if (settings_.viewport.zoom >= 0) length = Platform::SaturateToInt(length * settings_.viewport.zoom);
}

void CViewManager::FitToWindow() {
    if (!image_.IsEmpty()) Adopt(Fit().Whole());
}

void CViewManager::FitToWindowHalf() {
    const auto half = static_cast<HalfPlacement>(settings_.zoomToWindowHalf);
    // Any other number means that no half fit is wanted, and the viewport stays as it is.
    if (half >= HalfPlacement::kRightEdge && half <= HalfPlacement::kTopEdge) Adopt(Fit().Half(half));
}

ViewFit CViewManager::Fit() const {
    return {viewSize_, ImageSize(), settings_.rullers.sides, settings_.zoomToFitOffsetPX,
            !settings_.options[VIEWOPT_FIT_NO_ENLARGE]};
}

void CViewManager::Adopt(const std::optional<Viewport>& viewport) {
    // UpdateLayout comes here in every Render that has an image and a fit. Without the comparison,
    // an unchanged fit would make each frame stale and have it composed anew.
    if (!viewport || *viewport == settings_.viewport) return;
    settings_.viewport = *viewport;
    OnSettingsChanged();
}

void CViewManager::EnableFastWindow(bool enable) {
    if (enable) {
        StartFastWindow();
    } else if (fastWindow_) {
        fastWindow_->Stop();
        // A stopped fast window is not told of new images, so it must not hold on to pixels that
        // the caller may release after the next SetImage.
        fastWindow_->SetImage({});
    }
    // Records the outcome, not the request: after a failed start, SetWindow does not try again
    // with the next window.
    fastWindowEnabled_ = IsFastWindowRunning();
}

bool CViewManager::IsFastWindowRunning() const {
    return fastWindow_ && fastWindow_->IsRunning();
}

void CViewManager::ResetFastWindowIfNeeded() {
    if (!IsFastWindowRunning()) return;
    fastWindow_->WatchDevice();
    fastWindow_->ResetIfGrown();
}

void CViewManager::StartFastWindow() {
    if (!fastWindow_ && window_) fastWindow_ = FrameFastWindow::Create(window_);
    if (!fastWindow_) return;
    fastWindow_->SetLook(LookOf(settings_));
    fastWindow_->SetImage(image_);
    fastWindow_->WatchDevice();
    fastWindow_->ResetIfGrown();
    // Comes last, since a window that was stopped has missed the images set in the meantime.
    fastWindow_->Start();
}

void CViewManager::Render(CBackBuffer& buffer) {
    if (!updatesOn_) return;
    // Stored before the check for an image, so that it is up to date for a fit asked for later.
    viewSize_ = buffer.Size();
    if (image_.IsEmpty()) return;

    // Has to precede the test of frameIsValid_, which a changed fit clears. The negated comparison
    // below also turns away a zoom that is NaN.
    UpdateLayout();
    if (!(layout_.zoom > 0) || (frameIsValid_ && buffer.HoldsRendering(kRowOrder))) return;
    buffer.EnsurePixels();
    const PixelView frame = buffer.BeginRendering(kRowOrder);
    ComposeImage(image_, layout_, settings_, frame);
    if (!IsFastWindowRunning()) FinishFrame(frame, GetDeviceCaps(buffer.DC(), LOGPIXELSX));
    buffer.FinishRendering();
    // A frame composed while the fast window runs lacks grid and rulers. It never counts as valid,
    // so the first Render after the stop composes a full one.
    frameIsValid_ = !IsFastWindowRunning();
}

void CViewManager::UpdateLayout() {
    if (settings_.fitMode) {
        FitToWindow();
    } else {
        FitToWindowHalf();
    }
    layout_ = ViewLayout(viewSize_, ImageSize(), settings_.viewport);
}

void CViewManager::FinishFrame(PixelView frame, int pixelsPerInch) const {
    if (!settings_.enableGid && !settings_.rullers.sides.Any()) return;
    Gdiplus::Bitmap output = BitmapOver(frame);
    Gdiplus::Graphics graphics(&output);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    // The grid goes first so that the rulers' white strips cover it.
    if (settings_.enableGid) settings_.grid.Draw(graphics, layout_);
    settings_.rullers.Draw(graphics, layout_, pixelsPerInch);
}

}  // namespace ImageRendering

#include "rendering/view/view_manager.h"

#include "rendering/pixel_bitmap.h"
#include "rendering/view/composition.h"
#include "rendering/view/fast_window/frame_fast_window.h"

namespace ImageRendering {
namespace {

SceneLook LookOf(const ViewSettings& settings) {
    return {settings.transform, settings.backClearColor, settings.options[VIEWOPT_CHECKERBOARD]};
}

}  // namespace

CViewManager::CViewManager() = default;
CViewManager::~CViewManager() = default;

void CViewManager::SetWindow(HWND window) {
    if (window == window_) return;
    window_ = window;
    ForgetFrame();
    fastWindow_.reset();
    if (fastWindowEnabled_) StartFastWindow();
}

void CViewManager::SetImage(ConstPixelView image) {
    image_ = image;
    InvalidateFrame();
    if (!IsFastWindowRunning()) return;
    fastWindow_->SetImage(image);
    fastWindow_->ResetIfNeeded();
}

void CViewManager::OnSettingsChanged() {
    InvalidateFrame();
    if (fastWindow_) fastWindow_->SetLook(LookOf(settings_));
}

void CViewManager::InvalidateFrame() {
    if (HasFrame()) frameState_ = ViewFrameState::kStale;
}

void CViewManager::SetZoom(double zoom, Recenter recenter) {
    if (settings_.transform.zoom < 0) return;
    const double width = image_.width;
    const double height = image_.height;
    const bool smaller = zoom < viewSize_.cx / width && zoom < viewSize_.cy / height;
    const bool centered = recenter == Recenter::kIfSmaller && smaller;
    Adopt(ViewTransform{zoom,
                        centered ? Tracking::PointXY{width / 2, height / 2} : settings_.transform.center});
}

void CViewManager::FitToWindow() {
    if (!image_.IsEmpty()) Adopt(Fit().Whole());
}

ViewFit CViewManager::Fit() const {
    return {viewSize_, ImageSize(), settings_.rullers.sides, settings_.zoomToFitOffsetPX,
            !settings_.options[VIEWOPT_FIT_NO_ENLARGE]};
}

void CViewManager::Adopt(const std::optional<ViewTransform>& transform) {
    if (!transform || *transform == settings_.transform) return;
    settings_.transform = *transform;
    OnSettingsChanged();
}

void CViewManager::EnableFastWindow(bool enable) {
    if (enable) {
        StartFastWindow();
    } else if (fastWindow_) {
        fastWindow_->Stop();
        fastWindow_->SetImage({});
    }
    fastWindowEnabled_ = IsFastWindowRunning();
}

bool CViewManager::IsFastWindowRunning() const {
    return fastWindow_ && fastWindow_->IsRunning();
}

void CViewManager::StartFastWindow() {
    if (!fastWindow_ && window_) fastWindow_ = FrameFastWindow::Create(window_);
    if (!fastWindow_) return;
    fastWindow_->SetLook(LookOf(settings_));
    fastWindow_->SetImage(image_);
    fastWindow_->ResetIfNeeded();
    fastWindow_->Start();
}

void CViewManager::Render(PixelView frame, int pixelsPerInch) {
    if (IsFastWindowRunning()) fastWindow_->ResetIfNeeded();
    if (!updatesOn_) return;
    if (frame.width != viewSize_.cx || frame.height != viewSize_.cy) ForgetFrame();
    viewSize_ = {frame.width, frame.height};
    if (frame.IsEmpty() || image_.IsEmpty()) return;

    UpdateLayout();
    if (frameState_ == ViewFrameState::kValid) return;
    frameState_ = ViewFrameState::kStale;
    if (!(layout_.zoom > 0)) return;
    ComposeImage(image_, layout_, settings_, frame);
    if (!IsFastWindowRunning()) FinishFrame(frame, pixelsPerInch);
}

void CViewManager::UpdateLayout() {
    const auto half = static_cast<HalfPlacement>(settings_.zoomToWindowHalf);
    if (settings_.fitMode) {
        FitToWindow();
    } else if (half >= HalfPlacement::kRightEdge && half <= HalfPlacement::kTopEdge) {
        Adopt(Fit().Half(half));
    }
    layout_ = ViewLayout(viewSize_, ImageSize(), settings_.transform);
}

void CViewManager::FinishFrame(PixelView frame, int pixelsPerInch) {
    if (settings_.enableGid || settings_.rullers.sides.Any()) {
        Gdiplus::Bitmap output = BitmapOver(frame);
        Gdiplus::Graphics graphics(&output);
        graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
        if (settings_.enableGid) settings_.grid.Draw(graphics, layout_);
        settings_.rullers.Draw(graphics, layout_, pixelsPerInch);
    }
    frameState_ = ViewFrameState::kValid;
}

}  // namespace ImageRendering

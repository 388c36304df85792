#pragma once

#include <windows.h>

#include <memory>

#include "platform/gdi_plus.h"
#include "rendering/pixel_view.h"
#include "rendering/view/view_settings.h"

namespace ImageRendering {

class FrameFastWindow;

// Shows an image the richer of the control's two ways: over a checkerboard, with grid and rulers, or through
// Direct3D. It keeps no pointer to the frames that it composes.
class CViewManager {
public:
    CViewManager();
    ~CViewManager();

    // The window in which it is in charge, or none. The fast window lets go of the previous one at once.
    void SetWindow(HWND window);

    // The pixels stay the caller's, and must last until the next call.
    void SetImage(ConstPixelView image);
    SIZE ImageSize() const { return {image_.width, image_.height}; }

    const ViewSettings& Settings() const { return settings_; }

    // Lets `edit` change the settings, and sees to it that they show.
    template <typename Edit>
    void Change(Edit edit) {
        edit(settings_);
        OnSettingsChanged();
    }

    // Ignored while the zoom is negative: only a fit replaces such a zoom. With kIfSmaller, an image that
    // comes out smaller than the view is centred in it.
    enum class Recenter { kNever, kIfSmaller };
    void SetZoom(double zoom, Recenter recenter);

    // Shows with the next frame that is composed for another reason.
    void SetRullersType(RullersType type) { settings_.rullers.rullersType = type; }

    // Into the view of the last Render.
    void FitToWindow();

    // Between these two, Render does nothing. They do not nest.
    void BeginUpdate() { updatesOn_ = false; }
    void EndUpdate() { updatesOn_ = true; }

    void EnableFastWindow(bool enable);
    bool IsFastWindowRunning() const;

    // Composes into the frame, whose size is the view's, unless that still holds what it would get.
    void Render(PixelView frame, int pixelsPerInch);

    // Whether the pixels of the last Render are still there, and the two ways of saying otherwise.
    bool HasFrame() const { return frameState_ != ViewFrameState::kMissing; }
    void InvalidateFrame();
    void ForgetFrame() { frameState_ = ViewFrameState::kMissing; }

    // As of the last Render.
    const ViewLayout& Layout() const { return layout_; }

private:
    enum class ViewFrameState { kMissing, kStale, kValid };

    void OnSettingsChanged();
    ViewFit Fit() const;
    void Adopt(const std::optional<ViewTransform>& transform);
    void UpdateLayout();
    void FinishFrame(PixelView frame, int pixelsPerInch);
    void StartFastWindow();

    Platform::CGdiPlusInit gdiPlus_;
    ViewSettings settings_;
    HWND window_ = nullptr;
    ConstPixelView image_;
    SIZE viewSize_{};
    ViewLayout layout_;
    ViewFrameState frameState_ = ViewFrameState::kMissing;
    bool updatesOn_ = true;
    bool fastWindowEnabled_ = false;  // lasts from one window to the next
    std::unique_ptr<FrameFastWindow> fastWindow_;
};

}  // namespace ImageRendering

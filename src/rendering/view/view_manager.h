#pragma once

#include <windows.h>

#include <memory>

#include "platform/gdi_plus.h"
#include "rendering/back_buffer.h"
#include "rendering/view/coordinat_system.h"
#include "rendering/view/view_settings.h"

namespace ImageRendering {

class FrameFastWindow;

// Shows an image the richer of the control's two ways: over a checkerboard, with grid and rulers, or through
// Direct3D. It keeps no pointer to the frames that it composes.
class CViewManager final : public ICoordinatSystem {
public:
    static constexpr RowOrder kRowOrder = RowOrder::kTopDown;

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

    // In the view of the last Render. Nothing converts to the image at zoom 0, nor a length at a negative
    // zoom.
    void WindowToImage(int& x, int& y) const override;
    void ImageToWindow(int& x, int& y) const override;
    void WindowToImageLength(int& length) const override;
    void ImageToWindowLength(int& length) const override;

    // Into the view of the last Render.
    void FitToWindow();

    // Between these two, Render does nothing. They do not nest.
    void BeginUpdate() { updatesOn_ = false; }
    void EndUpdate() { updatesOn_ = true; }

    void EnableFastWindow(bool enable);
    bool IsFastWindowRunning() const;

    // For every WM_PAINT, which a larger window brings about, and every WM_TIMER.
    void ResetFastWindowIfNeeded();

    // Composes into the buffer's pixels, unless they still hold the frame and nothing has changed since. They
    // also stay as they are without an image, and at a zoom that is not positive.
    void Render(CBackBuffer& buffer);
    void InvalidateFrame() { frameIsValid_ = false; }

    // As of the last Render.
    const ViewLayout& Layout() const { return layout_; }

private:
    void OnSettingsChanged();
    void FitToWindowHalf();
    ViewFit Fit() const;
    void Adopt(const std::optional<Viewport>& viewport);
    void UpdateLayout();
    void FinishFrame(PixelView frame, int pixelsPerInch) const;
    void StartFastWindow();

    Platform::CGdiPlusInit gdiPlus_;
    ViewSettings settings_;
    HWND window_ = nullptr;
    ConstPixelView image_;
    SIZE viewSize_{};
    ViewLayout layout_;
    bool frameIsValid_ = false;
    bool updatesOn_ = true;
    bool fastWindowEnabled_ = false;  // lasts from one window to the next
    std::unique_ptr<FrameFastWindow> fastWindow_;
};

}  // namespace ImageRendering

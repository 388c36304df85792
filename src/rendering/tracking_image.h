#pragma once

#include "platform/pixel_frames.h"
#include "rendering/pixel_view.h"
#include "tracking/track_geometry.h"

namespace ImageRendering {

// A second picture of the host's, shown in the box of a rectangle track. The frame stays the host's, which
// may change or reallocate it at any time, so its pixels are looked up for each use.
class CTrackingImage {
public:
    // Takes the frame that an IPixelFrameContainer holds for this purpose. Any other object, or a frame that
    // is not a complete 32-bit one, leaves no picture.
    void Set(IUnknown* container);
    bool IsSet() const { return frame_; }

    // Makes every pixel at least this transparent, in the host's own frame and so for good.
    void LimitAlpha(int alpha);

    // The place is in pixels of the target.
    void DrawTrackingImage(const Tracking::TurnedBox& place, PixelView target) const;

private:
    PixelView Pixels() const;

    Platform::ComPtr<IPixelFrame> frame_;
};

}  // namespace ImageRendering

#pragma once

#include <array>

#include "tracking/curves/pan_zoom_frame.h"
#include "tracking/track_object.h"

namespace Tracking {

// The start frame and the end frame of a pan-and-zoom effect, of which the user edits one at a time. The
// track has no points of its own, so moving all tracks leaves it where it is.
class CTrackEffectKenBurns final : public CTrackObject {
public:
    CTrackEffectKenBurns() : CTrackObject(TRACKTYPE_EFFECT_PAN_ZOOM) {}

    // With a box that is too small, the track neither draws nor takes input.
    void Init(const DoubleRect& start, const DoubleRect& end);

    const CTrackPoints& StartFrame() const { return frames_[kStart]; }
    const CTrackPoints& EndFrame() const { return frames_[kEnd]; }

    bool Draw(CTrackPainter& painter, const ViewMapping& mapping) override;

    // The shade covers the whole window, so no press reaches the tracks below.
    int HitTest(POINT /*position*/) override { return 1; }
    TrackCursor GetCursor(POINT position) override;
    bool KeepsCursorWhenMissed() const override { return !valid_; }

    void OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnLButtonDown(POINT cursor) override;
    bool OnMouseMove(POINT cursor) override;
    bool OnLButtonUp(POINT cursor) override;

private:
    enum FrameIndex : int { kStart, kEnd };

    void DrawShape(CTrackPainter& painter) override;
    void OnMouseWheel();

    FrameIndex Inactive() const { return active_ == kStart ? kEnd : kStart; }
    // Makes the other frame the active one, if it is at the position.
    bool SwitchFrameAt(POINT position);
    void Report(Messages::TrackMessageCode code) const;

    std::array<PanZoomFrame, 2> frames_;
    FrameIndex active_ = kStart;
    bool valid_ = false;
    bool buttonDown_ = false;
    bool moved_ = false;  // since a frame was last grabbed
    PointXY grabOffset_;  // from the active frame's first corner to the press
};

}  // namespace Tracking

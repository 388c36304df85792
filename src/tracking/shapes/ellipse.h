#pragma once

#include "tracking/shapes/box_track.h"

namespace Tracking {

// The ellipse with a handle on each side, in the order of EllipsePoint. It may be dragged inside out.
class CTrackObjectEllipse final : public CTrackObjectBox {
public:
    CTrackObjectEllipse() : CTrackObjectBox(TRACKTYPE_ELLIPSE, CtrlTest::kDown) {}

    void Init(const DoubleRect& box);

    int HitTest(POINT position) override;

private:
    TrackCursorKind HandleCursor(int handle) const override;
    void Move(PointXY position) override;
    void Edit(PointXY position) override;
};

}  // namespace Tracking

#pragma once

#include "tracking/shapes/shape_track.h"

namespace Tracking {

// Loose points. A press on empty space adds one.
class CTrackObjectPoints final : public CTrackObjectShape {
public:
    CTrackObjectPoints() : CTrackObjectShape(TRACKTYPE_POINT) {}

    void Init(PointXY point) { Assign({point}); }

    int HitTest(POINT position) override;
    TrackCursor GetCursor(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;
};

}  // namespace Tracking

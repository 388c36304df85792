#pragma once

#include "tracking/shapes/slice_track.h"

namespace Tracking {

// Its points are PiePoint. An angle handle also scales the ellipse.
class CTrackObjectPie final : public CTrackObjectSlice {
public:
    CTrackObjectPie() : CTrackObjectSlice(TRACKTYPE_PIE) {}

    void Init(const DoubleRect& box, ArcAngles angles);

private:
    void SetSectorPoints(Slice slice) override;
    Slice TurnAngle(Slice slice, PointXY position) override;
};

}  // namespace Tracking

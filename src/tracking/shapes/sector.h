#pragma once

#include "tracking/shapes/slice_track.h"

namespace Tracking {

// A slice of a ring; its points are SectorPoint. An outer angle handle also scales the ring, and an inner
// one also sets the ratio.
class CTrackObjectSector final : public CTrackObjectSlice {
public:
    // What a drag of an inner handle may make of the ratio.
    struct RatioRange {
        bool enabled = false;
        double minimum = 0;
        double maximum = 0;
    };

    CTrackObjectSector() : CTrackObjectSlice(TRACKTYPE_SECTOR) {}

    void Init(const DoubleRect& box, ArcAngles angles, double ratio);

    double Ratio() const { return slice_.ratio; }
    // A range that is empty or begins below 0 is switched off.
    void SetRatioRange(RatioRange range);

    int HitTest(POINT position) override;

private:
    void DrawHandles(CTrackPainter& painter) override;
    Slice Measure() const override { return Slice::Of(*this).Wrapped(); }
    void SetSectorPoints(Slice slice) override;
    Slice TurnAngle(Slice slice, PointXY position) override;

    RatioRange ratioRange_;
};

}  // namespace Tracking

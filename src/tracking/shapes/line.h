#pragma once

#include "tracking/shapes/shape_track.h"

namespace Tracking {

// Two ends, and a third point where their middle first was. That one is neither drawn nor reported and
// does not follow the ends, but it can be grabbed: with Ctrl it carries the line.
class CTrackObjectLine final : public CTrackObjectShape {
public:
    CTrackObjectLine() : CTrackObjectShape(TRACKTYPE_LINE, CtrlTest::kDown) {}

    void Init(PointXY start, PointXY end) { Assign({start, end, MidPoint(start, end)}); }

    int HitTest(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;

private:
    void DrawHandles(CTrackPainter& painter) override;
};

}  // namespace Tracking

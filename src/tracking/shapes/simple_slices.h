#pragma once

#include "tracking/shapes/oval.h"
#include "tracking/shapes/shape_track.h"
#include "tracking/shapes/slice.h"

namespace Tracking {

// A slice that shows no box and has no body. Its angle handles come first, then its centre, which moves it,
// then the hidden corners of its ellipses. Nothing but the points holds its angles.
class CTrackObjectSimpleSlice : public CTrackObjectShape {
public:
    int HitTest(POINT position) override;
    bool KeepsCursorWhenMissed() const override { return true; }

protected:
    CTrackObjectSimpleSlice(TrackType type, int center) : CTrackObjectShape(type), center_(center) {}

    Oval OvalAt(int firstCorner) const { return Oval::Around(Point(center_), Point(firstCorner)); }
    // Scales one ellipse after the current handle, which lies on it.
    void ScaleBoxAboutCenter(int firstCorner, PointXY position);

private:
    void DrawHandles(CTrackPainter& painter) override;
    int MovePoint() const override { return center_; }

    const int center_;
};

// Its points are SimplePiePoint.
class CTrackObjectPieSimple final : public CTrackObjectSimpleSlice {
public:
    CTrackObjectPieSimple();

    void Init(const DoubleRect& box, ArcAngles angles);

private:
    void Edit(PointXY position) override;
    void SetAnglePoints(Slice slice);
};

// Its points are SimpleSectorPoint. The two ellipses scale on their own: the inner may outgrow the outer.
class CTrackObjectSectorSimple final : public CTrackObjectSimpleSlice {
public:
    CTrackObjectSectorSimple();

    void Init(const DoubleRect& box, ArcAngles angles, double ratio);

    TrackCursor GetCursor(POINT position) override;

private:
    void Edit(PointXY position) override;
    void SetAnglePoints(Slice slice);
};

}  // namespace Tracking

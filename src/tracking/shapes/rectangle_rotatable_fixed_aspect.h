#pragma once

#include "tracking/rotatable_frame.h"
#include "tracking/shapes/box_track.h"

namespace Tracking {

// A rectangle that turns by a stick and keeps the ratio of its sides. Its points are AspectFramePoint.
class CTrackObjectRectangleRotatableFixedAspect final : public CTrackObjectBox {
public:
    CTrackObjectRectangleRotatableFixedAspect()
        : CTrackObjectBox(TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT) {}

    // Both angles are radians.
    void Init(const DoubleRect& box, double angle, double stickAngle);

    double StickAngle() const { return frame_.StickAngle(); }

    // These two are on for any value but 0; hosts read back the very number that they set.
    // On, the corners are hidden and change nothing.
    int NoResize() const { return noResize_; }
    void SetNoResize(int noResize) { noResize_ = noResize; }
    // On, a corner resizes from the opposite one; off, it scales about the centre, within the size limits.
    int SizesMode() const { return sizesMode_; }
    void SetSizesMode(int sizesMode) { sizesMode_ = sizesMode; }

    int HitTest(POINT position) override { return frame_.HitTest(position, ScreenToWorld(position)); }
    TrackCursor GetCursor(POINT position) override;
    bool OnMouseMove(POINT cursor) override;
    bool OnLButtonUp(POINT cursor) override;
    bool IsOutOfBounds() const override { return BreaksLimits(UprightBox()); }

private:
    void DrawShape(CTrackPainter& painter) override;
    void DrawHandles(CTrackPainter& painter) override;
    void Edit(PointXY position) override;

    void ScaleAboutCenter(PointXY position);
    void ResizeAnchored(PointXY position, int corner);

    // The position, and the box, turned back about the pivot. The box may be inside out.
    PointXY Upright(PointXY position) const;
    DoubleRect UprightBox() const;
    // The reverse: takes an upright box, and the y of its stick.
    void SetUprightBox(const DoubleRect& box, double stickY);

    CRotatableBox frame_{*this, AspectFramePoint::kStick};
    double aspect_ = 1;  // width over height
    int noResize_ = 0;
    int sizesMode_ = 0;
};

}  // namespace Tracking

#pragma once

#include "tracking/shapes/box_track.h"

namespace Tracking {

// A rectangle without handles. It only moves, and reports that as an edit.
class CTrackObjectRectangleFixedSize final : public CTrackObjectBox {
public:
    CTrackObjectRectangleFixedSize() : CTrackObjectBox(TRACKTYPE_RECTANGLE_FIXED_SIZE) {}

    void Init(const DoubleRect& box);

    int HitTest(POINT position) override { return IsOnBody(position) ? LastIndex() : kNoPoint; }
    TrackCursor GetCursor(POINT position) override { return CursorFor(HitTest(position)); }
    bool OnLButtonDown(POINT cursor) override;
    bool OnMouseMove(POINT cursor) override;

private:
    void DrawHandles(CTrackPainter& /*painter*/) override {}
};

// A rectangle that its corners scale about its centre, within the size limits. It ignores the grid.
class CTrackObjectRectangleFixedAspect final : public CTrackObjectBox {
public:
    CTrackObjectRectangleFixedAspect() : CTrackObjectBox(TRACKTYPE_RECTANGLE_FIXED_ASPECT) {}

    void Init(const DoubleRect& box);

    bool OnLButtonDown(POINT cursor) override;
    bool IsOutOfBounds() const override;

private:
    TrackCursorKind HandleCursor(int handle) const override { return DiagonalCursor(handle); }
    void Move(PointXY position) override { CarryByCurrentPoint(position); }
    void Edit(PointXY position) override;

    // The box as it was given. Scaling from this one lets a drag pass through the centre and come out again.
    DoubleRect model_;
};

}  // namespace Tracking

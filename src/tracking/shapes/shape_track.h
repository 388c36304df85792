#pragma once

#include "tracking/track_object.h"

namespace Tracking {

// What the plain shapes have in common: a press grabs a point, and a drag either edits the shape by that
// point or, with Ctrl or by the move point, carries the whole of it.
class CTrackObjectShape : public CTrackObject {
public:
    TrackCursor GetCursor(POINT position) override { return CursorFor(ActivePoint(position)); }
    bool OnLButtonDown(POINT cursor) override { return Grab(HitTest(cursor)); }
    bool OnMouseMove(POINT cursor) override;

protected:
    // Whether a tap of Ctrl between two mouse moves makes the second one a move, too.
    enum class CtrlTest { kDown, kDownOrTapped };

    explicit CTrackObjectShape(TrackType type, CtrlTest ctrlTest = CtrlTest::kDownOrTapped)
        : CTrackObject(type), ctrlTest_(ctrlTest) {}

    virtual int MovePoint() const { return kNoPoint; }
    virtual TrackCursorKind HandleCursor(int /*handle*/) const { return TrackCursorKind::kHand; }

    // Both take the cursor in image coordinates. By default the current point follows it: with all others,
    // or alone.
    virtual void Move(PointXY position) { CarryByCurrentPoint(position); }
    virtual void Edit(PointXY position) { Point(CurrentPoint()).MoveTo(position); }

    void CarryByCurrentPoint(PointXY position) { Offset(position - Point(CurrentPoint())); }
    TrackCursor CursorFor(int point) const;
    // Begins a drag, unless the point is kNoPoint.
    bool Grab(int point);

private:
    const CtrlTest ctrlTest_;
};

}  // namespace Tracking

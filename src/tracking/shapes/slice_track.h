#pragma once

#include "tracking/shapes/box_track.h"
#include "tracking/shapes/oval.h"
#include "tracking/shapes/slice.h"

namespace Tracking {

// A slice of the ellipse in a box. The corners resize the box; the other handles sit on the two radii.
class CTrackObjectSlice : public CTrackObjectBox {
public:
    // In image coordinates, and as they were given until the first edit.
    ArcAngles Angles() const { return slice_.Degrees(); }

    bool KeepsCursorWhenMissed() const override { return true; }

protected:
    using CTrackObjectBox::CTrackObjectBox;

    void LayOut(const DoubleRect& box, int lastIndex, Slice slice);

    Oval Outline() const;
    void ScaleAboutCenter(PointXY position);

    virtual Slice Measure() const { return Slice::Of(*this); }
    // Puts all points but the corners and the body point where the box and the slice want them.
    virtual void SetSectorPoints(Slice slice) = 0;
    // The slice once the current handle, which is no corner, has been dragged. May scale the box.
    virtual Slice TurnAngle(Slice slice, PointXY position) = 0;

    // Kept beside the points, which cannot tell it while the box has collapsed.
    Slice slice_;

private:
    void Move(PointXY position) final;
    void Edit(PointXY position) final;
    void DragCorner(PointXY position);
    bool HasCollapsed() const;
};

}  // namespace Tracking

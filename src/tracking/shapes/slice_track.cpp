/*
 * Keeps a slice's handles in step with its box through layout, moves and edits. An edit refreshes
 * the stored slice from the points, changes the box or the slice, rebuilds the handles and
 * measures again.
 */
#include "tracking/shapes/slice_track.h"

#include "tracking/upright_box.h"

namespace Tracking {

void CTrackObjectSlice::LayOut(const DoubleRect& box, int lastIndex, Slice slice) {
    CTrackObjectBox::LayOut(box, lastIndex);
    slice_ = slice;
    SetSectorPoints(slice);
}

Oval CTrackObjectSlice::Outline() const {
    return Oval::In(CornerBox(*this));
}

void CTrackObjectSlice::ScaleAboutCenter(PointXY position) {
    SetCorners(*this, Outline().ScaleAboutCenter(Point(CurrentPoint()), position).Box());
}

void CTrackObjectSlice::Move(PointXY position) {
    // Measured before the move, since snapping to the grid can shift points separately and spoil
    // the angles.
    const Slice slice = Measure();
    CTrackObjectBox::Move(position);
    if (!GridSnap().IsEnabled()) return;
    CenterBodyPoint();
    SetSectorPoints(slice);
}

void CTrackObjectSlice::Edit(PointXY position) {
    if (!IsCorner(CurrentPoint()) && IsOnCenter(Outline().center, position)) return;
    // A collapsed box has lost its angles, so the stored slice stands in until both sides exceed
    // 0.0001 again.
    if (!HasCollapsed()) slice_ = Measure().Wrapped();
    if (IsCorner(CurrentPoint())) {
        DragCorner(position);
        SetSectorPoints(slice_);
    } else {
        SetSectorPoints(TurnAngle(slice_, position));
    }
    if (!HasCollapsed()) slice_ = Measure();
}

void CTrackObjectSlice::DragCorner(PointXY position) {
    SetCorners(*this, DragBoxPoint(CornerBox(*this), CurrentPoint(), position));
    if (!GridSnap().IsEnabled()) return;
    SnapToGrid(SnapMode::kEdit);
    CenterBodyPoint();
}

bool CTrackObjectSlice::HasCollapsed() const {
    constexpr double kMinSide = 0.0001;
    const DoubleRect box = BoxOf(*this);
    return box.Width() <= kMinSide || box.Height() <= kMinSide;
}

}  // namespace Tracking

#include "tracking/shapes/rectangle.h"

#include "platform/input.h"
#include "tracking/upright_box.h"

namespace Tracking {

void CTrackObjectRectangle::Init(const DoubleRect& box) {
    Assign(BoxPoints(box));
    grabOffset_ = {};
}

bool CTrackObjectRectangle::OnLButtonDown(POINT cursor) {
    grabOffset_ = ScreenToWorld(cursor) - Point(kTopLeft);
    return CTrackObjectBox::OnLButtonDown(cursor);
}

bool CTrackObjectRectangle::OnMouseMove(POINT cursor) {
    if (!IsDragging()) return false;
    if (CurrentPoint() == kBoxCenter || Platform::IsKeyDownOrTapped(VK_CONTROL)) {
        Move(ScreenToWorld(cursor));
    } else {
        Resize(ScreenToWorld(cursor));
    }
    return true;
}

void CTrackObjectRectangle::Move(PointXY position) {
    // Snapping recentres the body point, so a snapped move steers by the corner instead.
    Offset(GridSnap().IsEnabled() ? position - Point(kTopLeft) - grabOffset_
                                  : position - Point(CurrentPoint()));
    SnapToGrid(SnapMode::kMove);
    NotifyDrag(TRACKMSG_TRACK_MOVE);
}

void CTrackObjectRectangle::Resize(PointXY position) {
    SetBoxHandles(*this, DragBoxPoint(CornerBox(*this), CurrentPoint(), position));
    SnapToGrid(SnapMode::kEdit);
    Point(kBoxCenter).MoveTo(CornerBox(*this).Center());
    NotifyDrag(TRACKMSG_SHAPE_EDIT);
}

}  // namespace Tracking

/*
 * Drives the rotatable frame through a mouse drag. The press picks the point, each move asks the
 * frame what kind of drag it is and applies it, and the release ends the growing along with the
 * drag.
 */
#include "tracking/shapes/rectangle_rotatable.h"

namespace Tracking {

bool CTrackObjectRectangleRotatable::OnLButtonDown(POINT cursor) {
    const int point = HitTest(cursor);
    if (point == kNoPoint) return false;
    frame_.Grab(point, ScreenToWorld(cursor));
    BeginDrag(point);
    return true;
}

bool CTrackObjectRectangleRotatable::OnMouseMove(POINT cursor) {
    if (!IsDragging()) return false;
    const PointXY position = ScreenToWorld(cursor);
    // Kept for the report below, because asking a second time could give another answer.
    const FrameDrag drag = frame_.DragKind();
    switch (drag) {
        case FrameDrag::kMove: frame_.Move(position); break;
        case FrameDrag::kResize: frame_.Resize(position); break;
        case FrameDrag::kRotate: frame_.Rotate(position); break;
    }
    NotifyDrag(drag == FrameDrag::kMove ? TRACKMSG_TRACK_MOVE : TRACKMSG_SHAPE_EDIT);
    return true;
}

bool CTrackObjectRectangleRotatable::OnLButtonUp(POINT /*cursor*/) {
    frame_.SetGrowing(false);
    return EndDrag(Report::kEvenIfSilent);
}

}  // namespace Tracking

/*
 * Turns each mouse move of a drag into a carry of the whole shape or an edit by the grabbed point,
 * then sends the matching notification.
 */
#include "tracking/shapes/shape_track.h"

#include "platform/input.h"

namespace Tracking {

bool CTrackObjectShape::OnMouseMove(POINT cursor) {
    if (!IsDragging()) return false;
    const auto isHeld = ctrlTest_ == CtrlTest::kDown ? Platform::IsKeyDown : Platform::IsKeyDownOrTapped;
    // Ctrl is read afresh while a handle is dragged, so one drag can switch between editing and
    // carrying.
    if (CurrentPoint() == MovePoint() || isHeld(VK_CONTROL)) {
        Move(ScreenToWorld(cursor));
        NotifyDrag(TRACKMSG_TRACK_MOVE);
    } else {
        Edit(ScreenToWorld(cursor));
        NotifyDrag(TRACKMSG_SHAPE_EDIT);
    }
    return true;
}

TrackCursor CTrackObjectShape::CursorFor(int point) const {
    if (point == kNoPoint) return {};
    if (point == MovePoint() || Platform::IsKeyDown(VK_CONTROL)) return kMoveCursor;
    return {HandleCursor(point), TrackHitKind::kHandle};
}

bool CTrackObjectShape::Grab(int point) {
    if (point == kNoPoint) return false;
    BeginDrag(point);
    return true;
}

}  // namespace Tracking

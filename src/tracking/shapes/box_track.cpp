/*
 * Finds what a press hits, moves the box and lays out its points. Handles are tried before the
 * body, and the press is remembered as an offset from the top-left corner. A later move on the
 * grid needs that offset, so RememberGrab has to run first.
 */
#include "tracking/shapes/box_track.h"

#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {

int CTrackObjectBox::HitTest(POINT position) {
    const int handle = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (handle != kNoPoint) return handle;
    return IsOnBody(position) ? LastIndex() : kNoPoint;
}

bool CTrackObjectBox::OnLButtonDown(POINT cursor) {
    const int point = HitTest(cursor);
    if (point == kNoPoint) return false;
    RememberGrab(cursor);
    // The body is dragged by the very spot where it was grabbed.
    if (point == LastIndex()) Point(point).MoveTo(ScreenToWorld(cursor));
    return Grab(point);
}

void CTrackObjectBox::LayOut(const DoubleRect& box, int lastIndex) {
    Assign(std::vector(lastIndex + 1, box.Center()));
    // Comes after Assign, which creates the points that are placed here.
    SetCorners(*this, box);
}

void CTrackObjectBox::DrawHandles(CTrackPainter& painter) {
    painter.DrawHandleSquares(*this, Count() - 1);
}

// On the grid the corner goes to the cursor less the grab offset: with an offset of (5, 3) and a
// cursor at (105, 53), it is at (100, 50) before the snap.
void CTrackObjectBox::Move(PointXY position) {
    if (!GridSnap().IsEnabled()) return CarryByCurrentPoint(position);
    // Snapping displaces the body point, so a snapped move steers by the corner instead.
    Offset(position - Point(kTopLeft) - grabOffset_);
    SnapToGrid(SnapMode::kMove);
}

void CTrackObjectBox::RememberGrab(POINT cursor) {
    grabOffset_ = ScreenToWorld(cursor) - Point(kTopLeft);
}

void CTrackObjectBox::CenterBodyPoint() {
    Point(LastIndex()).MoveTo(CornerBox(*this).Center());
}

TrackCursorKind DiagonalCursor(int corner) {
    return corner == kTopLeft || corner == kBottomRight ? TrackCursorKind::kSizeNWSE
                                                        : TrackCursorKind::kSizeNESW;
}

}  // namespace Tracking

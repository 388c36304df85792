#include "tracking/shapes/box_track.h"

#include "platform/input.h"
#include "tracking/track_painter.h"

namespace Tracking {

int CTrackObjectBox::HitTest(POINT position) {
    const int handle = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (handle != kNoPoint) return handle;
    return ContainsInclusive(GetScreenBounds(), position) ? LastIndex() : kNoPoint;
}

TrackCursor CTrackObjectBox::GetCursor(POINT position) {
    const int point = ActivePoint(position);
    if (point == kNoPoint) return {};
    return point == LastIndex() || Platform::IsKeyDown(VK_CONTROL) ? kMoveCursor : kHandleCursor;
}

bool CTrackObjectBox::OnLButtonDown(POINT cursor) {
    const int point = HitTest(cursor);
    if (point == kNoPoint) return false;
    // The body is dragged by the very spot where it was grabbed.
    if (point == LastIndex()) Point(point).MoveTo(ScreenToWorld(cursor));
    BeginDrag(point);
    return true;
}

void CTrackObjectBox::DrawHandles(CTrackPainter& painter) {
    painter.DrawHandleSquares(*this, Count() - 1);
}

}  // namespace Tracking

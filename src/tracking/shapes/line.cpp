#include "tracking/shapes/line.h"

#include "tracking/track_painter.h"

namespace Tracking {

int CTrackObjectLine::HitTest(POINT position) {
    return FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromLast);
}

bool CTrackObjectLine::OnLButtonDown(POINT cursor) {
    // From the first, so that a line without length is pulled out by an end.
    return Grab(FindScreenPoint(cursor, kGrabTolerance, SearchOrder::kFromFirst));
}

void CTrackObjectLine::DrawHandles(CTrackPainter& painter) {
    painter.DrawHandleSquares(*this, Count() - 1);
}

}  // namespace Tracking

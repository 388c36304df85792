#include "tracking/shapes/points.h"

namespace Tracking {

int CTrackObjectPoints::HitTest(POINT position) {
    return FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromLast);
}

TrackCursor CTrackObjectPoints::GetCursor(POINT position) {
    const int point = ActivePoint(position);
    // The points are all the body that this track has.
    return point == kNoPoint ? kInsertCursor : TrackCursor{CursorFor(point).kind, TrackHitKind::kBody};
}

bool CTrackObjectPoints::OnLButtonDown(POINT cursor) {
    if (Grab(HitTest(cursor))) return true;
    Insert(Count(), ScreenToWorld(cursor));
    return Grab(LastIndex());
}

}  // namespace Tracking

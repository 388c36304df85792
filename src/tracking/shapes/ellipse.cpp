/*
 * Steers an ellipse by one handle on each side and a body point; no corners are stored. The body
 * is hit-tested against the curve instead of the box. An edit moves one handle along its own axis
 * and then recentres the two handles of the other axis.
 */
#include "tracking/shapes/ellipse.h"

#include "tracking/point_layouts.h"
#include "tracking/shapes/oval.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

using namespace EllipsePoint;

bool IsPointInEllipse(const RECT& box, POINT point) {
    const Oval oval = Oval::In(ToDoubleRect(box));
    // The rim is taken at the angle of the tested point, so the two distances can be compared; a
    // point on the rim counts as inside.
    const PointXY rim = oval.PointAt(VectorAngle(oval.center, ToPointXY(point)));
    return PointDistance(oval.center, ToPointXY(point)) <= PointDistance(oval.center, rim);
}

bool MovesVertically(int handle) {
    return handle == kTop || handle == kBottom;
}

}  // namespace

void CTrackObjectEllipse::Init(const DoubleRect& box) {
    const auto points = BoxPoints(box);
    // Drops the points before kTopMiddle, so the top middle becomes point 0.
    Assign(std::span(points).subspan(kTopMiddle));
}

int CTrackObjectEllipse::HitTest(POINT position) {
    const int handle = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (handle != kNoPoint) return handle;
    return IsPointInEllipse(GetScreenBounds(kTop, kLeft), position) ? LastIndex() : kNoPoint;
}

TrackCursorKind CTrackObjectEllipse::HandleCursor(int handle) const {
    return MovesVertically(handle) ? TrackCursorKind::kSizeNS : TrackCursorKind::kSizeWE;
}

void CTrackObjectEllipse::Move(PointXY position) {
    // The body point is snapped like the handles and is not recentred, so it can steer on the grid too.
    CarryByCurrentPoint(position);
    SnapToGrid(SnapMode::kMove);
}

void CTrackObjectEllipse::Edit(PointXY position) {
    if (MovesVertically(CurrentPoint())) {
        Point(CurrentPoint()).y = position.y;
        // A top at y 10 and a bottom at 50 put both side handles at 30.
        Point(kLeft).y = Point(kRight).y = MidPoint(Point(kTop), Point(kBottom)).y;
    } else {
        Point(CurrentPoint()).x = position.x;
        Point(kTop).x = Point(kBottom).x = MidPoint(Point(kLeft), Point(kRight)).x;
    }
    SnapToGrid(SnapMode::kEdit);
}

}  // namespace Tracking

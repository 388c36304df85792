/*
 * Keeps the start and end handles of a pie on its outline, and turns a drag of either one into a
 * new scale and a new angle.
 */
#include "tracking/shapes/pie.h"

#include "tracking/point_layouts.h"

namespace Tracking {

void CTrackObjectPie::Init(const DoubleRect& box, ArcAngles angles) {
    LayOut(box, PiePoint::kCenter, Slice::Of(angles));
}

void CTrackObjectPie::SetSectorPoints(Slice slice) {
    Point(PiePoint::kStart).MoveTo(Outline().PointAt(slice.start));
    Point(PiePoint::kEnd).MoveTo(Outline().PointAt(slice.end));
}

// Expects an angle handle to be current: anything but kStart changes the end angle.
Slice CTrackObjectPie::TurnAngle(Slice slice, PointXY position) {
    ScaleAboutCenter(position);
    (CurrentPoint() == PiePoint::kStart ? slice.start : slice.end) = VectorAngle(Outline().center, position);
    return slice;
}

}  // namespace Tracking

/*
 * Lays out and edits slices whose whole state is their points: hidden corners give the ellipses,
 * and the handles on them give the angles. An edit reads the angles from the points, replaces the
 * one being dragged, scales an ellipse by its corners, and last puts the angle handles back on the
 * ellipses. That order matters, as each step reads points that a later one overwrites.
 */
#include "tracking/shapes/simple_slices.h"

#include <algorithm>

#include "tracking/point_layouts.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {

int CTrackObjectSimpleSlice::HitTest(POINT position) {
    const int point = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    // A hidden corner has an index above the centre's, so finding one counts as a miss.
    return point <= center_ ? point : kNoPoint;
}

void CTrackObjectSimpleSlice::ScaleBoxAboutCenter(int firstCorner, PointXY position) {
    Oval oval = OvalAt(firstCorner);
    // The floor lets a collapsed ellipse grow again.
    oval.radii = {std::max(oval.radii.x, kMinRadius), std::max(oval.radii.y, kMinRadius)};
    // The current handle must still be at its old place here, because the scale comes from its
    // move: dragged straight out from 50 to 100 from the centre, it doubles both radii.
    SetCorners(*this, oval.ScaleAboutCenter(Point(CurrentPoint()), position).Box(), firstCorner);
}

void CTrackObjectSimpleSlice::DrawHandles(CTrackPainter& painter) {
    painter.DrawHandleSquares(*this, center_ + 1);
}

CTrackObjectPieSimple::CTrackObjectPieSimple()
    : CTrackObjectSimpleSlice(TRACKTYPE_SIMPLE_PIE, SimplePiePoint::kCenter) {}

void CTrackObjectPieSimple::Init(const DoubleRect& box, ArcAngles angles) {
    using namespace SimplePiePoint;
    // This already puts the centre point in its final place; the corners must follow before the
    // angle points, which are computed from them.
    Assign(std::vector(kCorners + kCornerCount, box.Center()));
    SetCorners(*this, box, kCorners);
    SetAnglePoints(Slice::Of(angles));
}

void CTrackObjectPieSimple::Edit(PointXY position) {
    using namespace SimplePiePoint;
    // On the centre the cursor gives no direction, so the shape stays as it was.
    if (IsOnCenter(Point(kCenter), position)) return;
    // Both angles are read before anything moves, so the end that is not dragged keeps its angle
    // when the ellipse is scaled.
    Slice slice = Slice::Of(*this);
    (CurrentPoint() == kStart ? slice.start : slice.end) = VectorAngle(Point(kCenter), position);
    ScaleBoxAboutCenter(kCorners, position);
    SetAnglePoints(slice);
}

void CTrackObjectPieSimple::SetAnglePoints(Slice slice) {
    using namespace SimplePiePoint;
    Point(kStart).MoveTo(OvalAt(kCorners).PointAt(slice.start));
    Point(kEnd).MoveTo(OvalAt(kCorners).PointAt(slice.end));
}

CTrackObjectSectorSimple::CTrackObjectSectorSimple()
    : CTrackObjectSimpleSlice(TRACKTYPE_SIMPLE_SECTOR, SimpleSectorPoint::kCenter) {}

void CTrackObjectSectorSimple::Init(const DoubleRect& box, ArcAngles angles, double ratio) {
    using namespace SimpleSectorPoint;
    Assign(std::vector(kInnerCorners + kCornerCount, box.Center()));
    SetCorners(*this, box, kOuterCorners);
    // The ratio is used only here, and later edits work from the corners. At 0.5, a box of 200 by
    // 100 gets an inner one of 100 by 50 about the same centre.
    SetCorners(*this, Oval::In(box).Scaled(ratio).Box(), kInnerCorners);
    SetAnglePoints(Slice::Of(angles));
}

TrackCursor CTrackObjectSectorSimple::GetCursor(POINT position) {
    // It goes by what is under the mouse even during a drag, and shows the hand on the hidden corners.
    return CursorFor(FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst));
}

void CTrackObjectSectorSimple::Edit(PointXY position) {
    using namespace SimpleSectorPoint;
    if (IsOnCenter(Point(kCenter), position)) return;
    const bool atStart = CurrentPoint() == kOuterStart || CurrentPoint() == kInnerStart;
    const bool outer = CurrentPoint() == kOuterStart || CurrentPoint() == kOuterEnd;
    Slice slice = Slice::Of(*this);
    (atStart ? slice.start : slice.end) = VectorAngle(Point(kCenter), position);
    // Only the ellipse under the handle is scaled, but the angle is shared: dragging the inner end
    // handle also turns the outer one, whose ellipse keeps its size.
    ScaleBoxAboutCenter(outer ? kOuterCorners : kInnerCorners, position);
    SetAnglePoints(slice);
}

void CTrackObjectSectorSimple::SetAnglePoints(Slice slice) {
    using namespace SimpleSectorPoint;
    Point(kOuterStart).MoveTo(OvalAt(kOuterCorners).PointAt(slice.start));
    Point(kOuterEnd).MoveTo(OvalAt(kOuterCorners).PointAt(slice.end));
    Point(kInnerStart).MoveTo(OvalAt(kInnerCorners).PointAt(slice.start));
    Point(kInnerEnd).MoveTo(OvalAt(kInnerCorners).PointAt(slice.end));
}

}  // namespace Tracking

/*
 * Drags a rotatable rectangle that keeps its aspect. Turning is left to the frame. A resize turns
 * the box back about the pivot, works on it upright, and then turns the result forward again.
 * Depending on sizesMode_, either the opposite corner or the centre stays in place.
 */
#include "tracking/shapes/rectangle_rotatable_fixed_aspect.h"

#include <cmath>

#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

using namespace AspectFramePoint;

constexpr int kKnobRadius = 3;

// A corner that is dragged closer to the centre than this many image units changes nothing.
constexpr double kDeadZone = 10;

}  // namespace

void CTrackObjectRectangleRotatableFixedAspect::Init(const DoubleRect& box, double angle, double stickAngle) {
    frame_.Init(box, angle, stickAngle);
    const double aspect = std::abs(box.Width() / box.Height());
    // A box of 40 by 20 gives 2. A side of zero gives 0, infinity or NaN, which isnormal rejects,
    // so ResizeAnchored has a usable divisor.
    aspect_ = std::isnormal(aspect) ? aspect : 1;
}

TrackCursor CTrackObjectRectangleRotatableFixedAspect::GetCursor(POINT position) {
    const TrackCursor cursor = frame_.CursorFor(ActivePoint(position));
    return noResize_ && cursor == kHandleCursor ? TrackCursor{} : cursor;
}

bool CTrackObjectRectangleRotatableFixedAspect::OnMouseMove(POINT cursor) {
    if (!IsDragging()) return false;
    const PointXY position = ScreenToWorld(cursor);
    const FrameDrag drag = frame_.DragKind();
    switch (drag) {
        case FrameDrag::kMove: Move(position); break;
        case FrameDrag::kResize: Edit(position); break;
        case FrameDrag::kRotate: frame_.Rotate(position); break;
    }
    NotifyDrag(drag == FrameDrag::kMove ? TRACKMSG_TRACK_MOVE : TRACKMSG_SHAPE_EDIT);
    return true;
}

bool CTrackObjectRectangleRotatableFixedAspect::OnLButtonUp(POINT /*cursor*/) {
    frame_.SetGrowing(false);
    return EndDrag();
}

void CTrackObjectRectangleRotatableFixedAspect::DrawShape(CTrackPainter& painter) {
    painter.DrawRotatedRectangle(*this, kStick, kKnobRadius);
}

void CTrackObjectRectangleRotatableFixedAspect::DrawHandles(CTrackPainter& painter) {
    if (!noResize_) painter.DrawHandleSquares(*this, kStick);
}

void CTrackObjectRectangleRotatableFixedAspect::Edit(PointXY position) {
    if (noResize_ || PointDistance(Point(kPivot), position) < kDeadZone) return;
    if (sizesMode_) {
        ResizeAnchored(position, frame_.DraggedHandle());
    } else {
        EditWithinLimits([&] { ScaleAboutCenter(position); });
    }
}

void CTrackObjectRectangleRotatableFixedAspect::ScaleAboutCenter(PointXY position) {
    const PointXY center = Point(kPivot);
    const DoubleRect box = SimilarBox(UprightBox(), center, PointDistance(center, position));
    SetUprightBox(box, box.top - kStickLength);
}

void CTrackObjectRectangleRotatableFixedAspect::ResizeAnchored(PointXY position, int corner) {
    const DoubleRect before = UprightBox();
    const PointXY anchor = BoxPoints(before)[OppositeCorner(corner)];
    // The diagonal from top-left to bottom-right has x and y of the same sign, the other diagonal
    // of opposite signs.
    const double slant = corner == kTopLeft || corner == kBottomRight ? 1 : -1;

    PointXY diagonal = Upright(position) - anchor;
    // The side that is pulled out further leads, and the other follows. For a 200 by 100 box with
    // aspect 2, dragged by its bottom-right corner, both (300, 100) and (200, 150) become (300,
    // 150).
    if (std::abs(diagonal.x / diagonal.y) > std::abs(before.Width() / before.Height())) {
        diagonal.y = slant * diagonal.x / aspect_;
    } else {
        diagonal.x = slant * diagonal.y * aspect_;
    }
    const DoubleRect box = DragBoxPoint(before, corner, anchor + diagonal);

    // The stick learns of a flip one step late. It must not land on the pivot meanwhile: that would lose
    // the angle, which nothing but the stick tells.
    double stick = before.top < before.bottom ? -kStickLength : kStickLength;
    // If an upright box turns inside out with a height of 60, its top is 30 below its centre, and
    // a stick at -30 would hit the pivot; it goes to +30 instead.
    if (std::abs(box.top + stick - box.Center().y) < kMinLength) stick = -stick;
    SetUprightBox(box, box.top + stick);
}

PointXY CTrackObjectRectangleRotatableFixedAspect::Upright(PointXY position) const {
    return RotatePoint(position, Point(kPivot), -frame_.Angle());
}

// The sides are not sorted, so a box that is inside out has a negative width or height.
DoubleRect CTrackObjectRectangleRotatableFixedAspect::UprightBox() const {
    const PointXY topLeft = Upright(Point(kTopLeft));
    const PointXY bottomRight = Upright(Point(kBottomRight));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Takes a box that is upright about the old pivot. The angle is read before the stick is
// overwritten, and the pivot moves only after RotateAll has turned about it. At a half turn, a box
// centred 10 to the right of the old pivot ends up centred 10 to its left.
void CTrackObjectRectangleRotatableFixedAspect::SetUprightBox(const DoubleRect& box, double stickY) {
    const double angle = frame_.Angle();
    const PointXY newPivot = RotatePoint(box.Center(), Point(kPivot), angle);
    SetCorners(*this, box);
    Point(kStick).MoveTo({box.Center().x, stickY});
    frame_.RotateAll(angle);
    Point(kPivot).MoveTo(newPivot);
}

}  // namespace Tracking

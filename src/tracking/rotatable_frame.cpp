/*
 * Moves, turns and resizes a box that may be tilted. The angle is not stored: it is read from the
 * direction between pivot and stick, so code that moves either of them changes what Angle and Axes
 * return. HitTest finds the point under the mouse, and DragKind tells whether dragging it means
 * Move, Rotate or Resize. CRotatableBox handles what does not depend on the number of handles, and
 * CRotatableFrame adds resizing, in which the corners move first and the other points follow.
 */
#include "tracking/rotatable_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr double kSnapTolerance = ToRadians(2);

// A side shorter than this, in image units, counts as not drawn yet.
constexpr double kMinSide = 1;

// Dropping the fractions lets a point slightly past an edge count as inside: 10.9 is still within
// a right edge at 10.2.
bool ContainsInWholeUnits(const DoubleRect& box, PointXY point) {
    const auto between = [](double low, double value, double high) {
        return std::trunc(low) <= std::trunc(value) && std::trunc(value) <= std::trunc(high);
    };
    return between(box.left, point.x, box.right) && between(box.top, point.y, box.bottom);
}

}  // namespace

double SnapToStickAngle(double angle, double stickAngle) {
    // A stick angle below the tolerance would make every direction snap, so quarter turns are used
    // instead.
    const double step = stickAngle >= kSnapTolerance ? std::min(stickAngle, 2 * kPi) : kPi / 2;
    const double size = std::abs(angle);
    // Picks the one multiple that can be within reach. With a step of 90 degrees, 89 gives ceil(91
    // / 90) - 1 = 1 and snaps to 90, while 45 gives 0, is too far from it and stays 45.
    const double multiple = std::max(0.0, std::ceil((size + kSnapTolerance) / step) - 1) * step;
    return std::abs(size - multiple) < kSnapTolerance ? std::copysign(multiple, angle) : angle;
}

void CRotatableBox::Init(const DoubleRect& box, double angle, double stickAngle) {
    const auto upright = BoxPoints(box);
    std::vector<PointXY> layout(upright.begin(), upright.begin() + handleCount_);
    // The order is stick, pivot, body. Everything is laid out upright first, and RotateAll then
    // tilts it about the pivot.
    layout.insert(layout.end(), {upright[kTopMiddle] - PointXY{0, kStickLength}, box.Center(), box.Center()});
    points_.Assign(layout);
    RotateAll(angle);
    stickAngle_ = stickAngle;
    // A box without a real size is still being drawn, so until the next Init a drag counts as
    // pulling its bottom right corner.
    growing_ = std::abs(box.Width()) < kMinSide || std::abs(box.Height()) < kMinSide;
}

double CRotatableBox::Angle() const {
    // The stick of an upright box points up, which is -π/2, so this makes its angle 0.
    return StickDirection() + kPi / 2;
}

FrameAxes CRotatableBox::Axes() const {
    const double angle = Angle();
    return {RotatePoint({1, 0}, {}, angle), RotatePoint({0, 1}, {}, angle)};
}

void CRotatableBox::RotateAll(double angle) {
    const PointXY pivot = points_.Point(Pivot());
    // The pivot and the body point after it stay where they are.
    for (TrackVertex& point : points_.Points().first(Pivot())) point.MoveTo(RotatePoint(point, pivot, angle));
}

int CRotatableBox::HitTest(POINT position, PointXY inImage) const {
    const int point = points_.FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (point != kNoPoint) return point;
    const double angle = Angle();
    const DoubleRect upright = points_.GetRotatedPairBounds(angle, kTopLeft, kBottomRight, Pivot());
    // Turns the mouse position back by the box's angle, so that an upright comparison is enough.
    return ContainsInWholeUnits(upright, RotatePoint(inImage, points_.Point(Pivot()), -angle)) ? Body()
                                                                                               : kNoPoint;
}

TrackCursor CRotatableBox::CursorFor(int point) const {
    if (point == kNoPoint) return {};
    if (point >= Pivot() || Platform::IsKeyDown(VK_CONTROL)) return kMoveCursor;
    return point == Stick() ? kRotateCursor : kHandleCursor;
}

void CRotatableBox::Grab(int point, PointXY position) {
    // Move measures from the current point, so the body point has to start under the mouse;
    // otherwise the box would jump by its distance from there.
    if (point == Body()) points_.Point(point).MoveTo(position);
}

int CRotatableBox::DraggedHandle() const {
    return growing_ ? kBottomRight : points_.CurrentPoint();
}

FrameDrag CRotatableBox::DragKind() const {
    if (DraggedHandle() >= Pivot() || Platform::IsKeyDownOrTapped(VK_CONTROL)) return FrameDrag::kMove;
    return DraggedHandle() == Stick() ? FrameDrag::kRotate : FrameDrag::kResize;
}

void CRotatableBox::Move(PointXY position) {
    points_.Offset(position - points_.Point(points_.CurrentPoint()));
}

double CRotatableBox::Rotate(PointXY position) {
    // The stick's direction snaps, not the turn, so the box settles on fixed directions however it
    // was tilted before.
    const double target = SnapToStickAngle(VectorAngle(points_.Point(Pivot()), position), stickAngle_);
    const double turn = target - StickDirection();
    RotateAll(turn);
    return turn;
}

double CRotatableBox::StickDirection() const {
    return VectorAngle(points_.Point(Pivot()), points_.Point(Stick()));
}

void CRotatableFrame::Resize(PointXY position) {
    DragCorners(position);
    FollowCorners();
}

void CRotatableFrame::DragCorners(PointXY position) {
    const auto [u, v] = Axes();
    // The drag is split along the frame's axes. In a frame turned by 90 degrees, u is (0, 1), so
    // pulling the bottom right corner by (0, 10) widens the frame by 10 and leaves its height
    // alone.
    const PointXY drag = position - points_.Point(DraggedHandle());
    // How far each edge travels along the frame's own axes, and from that each corner.
    const auto shifts = BoxPoints(DragBoxPoint({}, DraggedHandle(), {Dot(drag, u), Dot(drag, v)}));
    for (int index = kTopLeft; index <= kBottomLeft; ++index) {
        TrackVertex& corner = points_.Point(index);
        corner.MoveTo(corner + u * shifts[index].x + v * shifts[index].y);
    }
}

void CRotatableFrame::FollowCorners() {
    // Has to be read before the stick and the pivot move, since Axes depends on both.
    const PointXY up = Axes().v * -1;
    CenterEdgeMiddles(points_);
    const PointXY top = points_.Point(kTopMiddle);
    const PointXY bottom = points_.Point(kBottomMiddle);
    const double height = PointDistance(top, bottom);
    // A frame pulled inside out has its top middle below its bottom middle, so the stick changes
    // sides and the angle jumps by half a turn. One that is nearly flat has no usable direction
    // and keeps the former one.
    const PointXY outward = height >= kMinSide ? (top - bottom) / height : up;
    points_.Point(FramePoint::kStick).MoveTo(top + outward * kStickLength);
    points_.Point(FramePoint::kPivot).MoveTo(CornerBox(points_).Center());
}

void CRotatableFrame::DrawShape(const CTrackPainter& painter) const {
    painter.DrawRotatedRectangle(points_, FramePoint::kStick);
}

void CRotatableFrame::DrawHandles(const CTrackPainter& painter) const {
    painter.DrawHandleSquares(points_, FramePoint::kStick);
}

}  // namespace Tracking

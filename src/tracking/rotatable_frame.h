#pragma once

// The geometry of the boxes that turn about their centre by a stick. It works on the points of the track
// that owns it and sends nothing: what is reported, and when, is up to that track.

#include "tracking/point_layouts.h"
#include "tracking/track_object.h"

namespace Tracking {

// From the middle of the top edge to the knob, in image units.
inline constexpr double kStickLength = 30;

// The angle, or the multiple of `stickAngle` that is less than two degrees from it. A step below two degrees
// means a right angle. Radians; the angle lies in -π..π.
[[nodiscard]] double SnapToStickAngle(double angle, double stickAngle);

// Unit vectors: u along the top edge, v from the stick towards the pivot.
struct FrameAxes {
    PointXY u;
    PointXY v;
};

enum class FrameDrag { kMove, kResize, kRotate };

// Some handles in the order of BoxPoint, then the stick, the pivot and the body. The angle is not stored:
// the stick tells it.
class CRotatableBox {
public:
    CRotatableBox(CTrackPoints& points, int handleCount) : points_(points), handleCount_(handleCount) {}
    CRotatableBox(const CRotatableBox&) = delete;
    CRotatableBox& operator=(const CRotatableBox&) = delete;

    // Replaces the track's points. Both angles are radians; the box is taken as it is, even inside out.
    void Init(const DoubleRect& box, double angle, double stickAngle);

    double StickAngle() const { return stickAngle_; }

    // While the box grows, a drag pulls the bottom-right corner whatever was grabbed, so that the user can
    // draw it out from a point. Init turns this on for a box with a side below one unit.
    void SetGrowing(bool growing) { growing_ = growing; }

    // 0 with the stick straight above the pivot.
    double Angle() const;
    FrameAxes Axes() const;

    // Turns the handles and the stick about the pivot.
    void RotateAll(double angle);

    // Takes the same position in window and in image coordinates.
    int HitTest(POINT position, PointXY inImage) const;
    TrackCursor CursorFor(int point) const;

    // To be called for a press on `point`: the body is dragged by the very spot where it was grabbed.
    void Grab(int point, PointXY position);

    // The members below serve a mouse move while the track has a current point.

    int DraggedHandle() const;
    // Ask once for each move: it uses up a tap of Ctrl.
    FrameDrag DragKind() const;
    // Brings the current point to the position, and all others along.
    void Move(PointXY position);
    // Points the stick at the position, snapped. Returns the angle that it turned by.
    double Rotate(PointXY position);

protected:
    CTrackPoints& points_;

private:
    int Stick() const { return handleCount_; }
    int Pivot() const { return handleCount_ + 1; }
    int Body() const { return handleCount_ + 2; }
    double StickDirection() const;

    const int handleCount_;
    double stickAngle_ = 0;
    bool growing_ = false;
};

// The eleven points of FramePoint.
class CRotatableFrame : public CRotatableBox {
public:
    explicit CRotatableFrame(CTrackPoints& points) : CRotatableBox(points, FramePoint::kStick) {}

    // DragCorners, then FollowCorners. An owner with a size rule applies it between the two.
    void Resize(PointXY position);
    // Moves the edges of the dragged handle to the position. Only the corners change.
    void DragCorners(PointXY position);
    // Puts the edge middles, the stick and the pivot where the corners want them. The stick stays on the
    // outside, so a box that is dragged over its opposite edge turns by a half.
    void FollowCorners();

    void DrawShape(const CTrackPainter& painter) const;
    void DrawHandles(const CTrackPainter& painter) const;
};

}  // namespace Tracking

/*
 * Computes the rotations, distances, directions and hit tests that tracks are built on. The
 * functions keep no state, and those that divide by a length check it first and return a neutral
 * result when it is too short.
 */
#include "tracking/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tracking {

DoubleRect DoubleRect::Spanning(PointXY a, PointXY b) {
    DoubleRect rect{a.x, a.y, b.x, b.y};
    rect.Normalize();
    return rect;
}

void DoubleRect::Normalize() {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
}

void DoubleRect::Include(PointXY point) {
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
}

bool ContainsInclusive(const RECT& rect, POINT point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

PointXY RotatePoint(PointXY point, PointXY center, double angle) {
    const PointXY arm = point - center;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Turning (1, 0) about the origin by π/2 gives (0, 1), which is downwards on the screen.
    return {center.x + arm.x * cosine - arm.y * sine, center.y + arm.x * sine + arm.y * cosine};
}

double PointDistance(PointXY a, PointXY b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

double DistanceRatio(PointXY center, PointXY point, PointXY reference) {
    const double unit = PointDistance(center, reference);
    return unit < kMinLength ? 1.0 : PointDistance(center, point) / unit;
}

double VectorAngle(PointXY from, PointXY to) {
    const double length = PointDistance(from, to);
    if (length < kMinLength) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const double angle = std::acos(std::clamp((to.x - from.x) / length, -1.0, 1.0));
    // acos covers only 0 to π, so the sign comes from y: straight up gives -π/2, and straight left
    // gives π.
    return to.y >= from.y ? angle : -angle;
}

PointXY EllipsePointAtAngle(double radiusX, double radiusY, double angle) {
    // The same direction on the unit circle that the ellipse is stretched from.
    const PointXY direction{radiusY * std::cos(angle), radiusX * std::sin(angle)};
    const double length = PointDistance({}, direction);
    if (length < kMinLength) return {};
    // With radii 100 and 50 at 45 degrees, the unit direction is about (0.447, 0.894) and the
    // point (44.7, 44.7), which does lie at 45 degrees.
    return {radiusX * (direction.x / length), radiusY * (direction.y / length)};
}

bool IsNearSegmentD(PointXY start, PointXY end, PointXY point, double tolerance) {
    const PointXY along = end - start;
    const PointXY offset = point - start;
    // A negative product means that the point lies before the start or beyond the end.
    if (Dot(along, offset) < 0 || Dot(start - end, point - end) < 0) return false;
    const double length = PointDistance(start, end);
    // The cross product over the length is the distance from the line: for (0, 0) to (10, 0) and
    // the point (4, 3) it is 30 / 10 = 3, which a tolerance of 3 still refuses. A segment without
    // length is near nothing.
    return length > 0 && std::abs(offset.x * along.y - offset.y * along.x) / length < tolerance;
}

bool IsNearSegment(POINT start, POINT end, POINT point, int tolerance) {
    return IsNearSegmentD(ToPointXY(start), ToPointXY(end), ToPointXY(point), tolerance);
}

}  // namespace Tracking

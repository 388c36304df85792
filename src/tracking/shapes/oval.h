#pragma once

#include <cmath>

#include "tracking/geometry.h"

namespace Tracking {

// An upright ellipse. Its radii are not negative, unless it was scaled by a negative factor.
struct Oval {
    PointXY center;
    PointXY radii;

    // From any corner of its box.
    static Oval Around(PointXY center, PointXY corner) {
        return {center, {std::abs(corner.x - center.x), std::abs(corner.y - center.y)}};
    }
    static Oval In(const DoubleRect& box) { return Around(box.Center(), {box.left, box.top}); }

    DoubleRect Box() const { return DoubleRect::Around(center, radii.x, radii.y); }
    PointXY PointAt(double angle) const { return center + EllipsePointAtAngle(radii.x, radii.y, angle); }
    Oval Scaled(double factor) const { return {center, radii * factor}; }

    // Scaled by the factor that takes `handle` as far from the centre as `position` is.
    Oval ScaleAboutCenter(PointXY handle, PointXY position) const {
        return Scaled(DistanceRatio(center, position, handle));
    }
};

// Less than this is no radius to scale from.
inline constexpr double kMinRadius = 0.01;

// An angle handle is not dragged there: it would have no direction, and leave no ellipse.
inline bool IsOnCenter(PointXY center, PointXY position) {
    return PointDistance(center, position) < kMinRadius;
}

}  // namespace Tracking

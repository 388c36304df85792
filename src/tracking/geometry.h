#pragma once

// Plane geometry. y grows downwards, so a positive angle turns clockwise on the screen. Angles are radians.

#include <windows.h>

#include <numbers>

#include "platform/numbers.h"

namespace Tracking {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegreesPerRadian = 57.29577951308232;

// A vector or a radius shorter than this has no direction.
inline constexpr double kMinLength = 0.001;

// Window coordinates stop here. It is all that GDI can address, and sums of a few of them fit an int.
inline constexpr int kScreenLimit = (1 << 27) - 1;

struct PointXY {
    double x = 0;
    double y = 0;

    friend bool operator==(PointXY, PointXY) = default;
    friend PointXY operator+(PointXY a, PointXY b) { return {a.x + b.x, a.y + b.y}; }
    friend PointXY operator-(PointXY a, PointXY b) { return {a.x - b.x, a.y - b.y}; }
    friend PointXY operator*(PointXY a, double factor) { return {a.x * factor, a.y * factor}; }
    friend PointXY operator/(PointXY a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

// May be inside out until it is normalised.
struct DoubleRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static DoubleRect Around(PointXY center, double halfWidth, double halfHeight) {
        return {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight};
    }
    static DoubleRect Spanning(PointXY a, PointXY b);

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    PointXY Center() const { return {(left + right) * 0.5, (top + bottom) * 0.5}; }
    DoubleRect Grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    // The edges count as inside.
    bool Contains(PointXY point) const {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }
    void Normalize();
    // Widens a normalised rectangle to take in the point.
    void Include(PointXY point);

    friend bool operator==(const DoubleRect&, const DoubleRect&) = default;
};

constexpr double ToRadians(double degrees) {
    return degrees * (kPi / 180);
}

constexpr double ToDegrees(double radians) {
    return radians * kDegreesPerRadian;
}

// Truncates toward zero.
constexpr int ToScreenCoordinate(double value) {
    return Platform::SaturateToInt(value, kScreenLimit);
}

inline PointXY ToPointXY(POINT point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

inline double Dot(PointXY a, PointXY b) {
    return a.x * b.x + a.y * b.y;
}

// Normalised.
inline DoubleRect ToDoubleRect(const RECT& rect) {
    return DoubleRect::Spanning(ToPointXY({rect.left, rect.top}), ToPointXY({rect.right, rect.bottom}));
}

inline PointXY MidPoint(PointXY a, PointXY b) {
    return (a + b) * 0.5;
}

// Unlike PtInRect, this counts the right and bottom edges as inside.
bool ContainsInclusive(const RECT& rect, POINT point);

[[nodiscard]] PointXY RotatePoint(PointXY point, PointXY center, double angle);

double PointDistance(PointXY a, PointXY b);

// How far `point` is from `center`, in distances of `reference` from it; 1 when the reference has none.
double DistanceRatio(PointXY center, PointXY point, PointXY reference);

// The direction from one point to another in -π..π; 0 when they are closer than kMinLength.
double VectorAngle(PointXY from, PointXY to);

// The point of an upright ellipse in the given direction, relative to its centre. A flat one gives (0, 0).
PointXY EllipsePointAtAngle(double radiusX, double radiusY, double angle);

// Whether the point lies beside the segment, not beyond its ends, and closer than the tolerance.
bool IsNearSegmentD(PointXY start, PointXY end, PointXY point, double tolerance);
bool IsNearSegment(POINT start, POINT end, POINT point, int tolerance);

}  // namespace Tracking

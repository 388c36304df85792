#pragma once

// The points of an axis-parallel box, as most tracks lay them out, and the edits that keep it a box.

#include <array>

#include "tracking/track_points.h"

namespace Tracking {

// The names tell where a point starts out: a box that is dragged inside out keeps its indices.
enum BoxPoint : int {
    kTopLeft,
    kTopRight,
    kBottomRight,
    kBottomLeft,
    kTopMiddle,
    kRightMiddle,
    kBottomMiddle,
    kLeftMiddle,
    kBoxCenter,
};

inline constexpr int kCornerCount = 4;

constexpr bool IsCorner(int index) {
    return index >= kTopLeft && index <= kBottomLeft;
}

constexpr int OppositeCorner(int corner) {
    return (corner + 2) % kCornerCount;
}

constexpr bool IsEdgeMiddle(int index) {
    return index >= kTopMiddle && index <= kLeftMiddle;
}

// All nine points, in the order of BoxPoint.
std::array<PointXY, 9> BoxPoints(const DoubleRect& box);

// The box that the top-left and bottom-right corners span; inside out when they are.
DoubleRect CornerBox(const CTrackPoints& points);

// The window bounds of the four corners, points `first` to `first + 3`, as the last draw placed them.
RECT GetTrackScreenBounds(const CTrackPoints& points, int first = kTopLeft);

// The box after the given corner or edge has been dragged to `position`.
[[nodiscard]] DoubleRect DragBoxPoint(DoubleRect box, int index, PointXY position);

// The box of the model's proportions and orientation whose corners lie `halfDiagonal` from the centre.
// A model without size gives a box without size.
[[nodiscard]] DoubleRect SimilarBox(const DoubleRect& model, PointXY center, double halfDiagonal);

// Puts the four corners on the box. They are points `first` to `first + 3`.
void SetCorners(CTrackPoints& points, const DoubleRect& box, int first = kTopLeft);

// Puts the corners and the edge middles on the box. The centre stays where it is.
void SetBoxHandles(CTrackPoints& points, const DoubleRect& box);

// Puts each edge middle halfway between its corners. The box need not be upright for this.
void CenterEdgeMiddles(CTrackPoints& points);

}  // namespace Tracking

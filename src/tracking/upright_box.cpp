/*
 * Lays out the points of an axis-parallel box and edits the box through them. BoxPoints is the one
 * table of positions, in the order of BoxPoint, and the functions that put points on a box index
 * into it. CornerBox goes the other way and rebuilds the box from two opposite corners.
 */
#include "tracking/upright_box.h"

#include <algorithm>

namespace Tracking {

std::array<PointXY, 9> BoxPoints(const DoubleRect& box) {
    const PointXY center = box.Center();
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom},
             {center.x, box.top},
             {box.right, center.y},
             {center.x, box.bottom},
             {box.left, center.y},
             center}};
}

DoubleRect CornerBox(const CTrackPoints& points) {
    const TrackVertex& topLeft = points.Point(kTopLeft);
    const TrackVertex& bottomRight = points.Point(kBottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

RECT GetTrackScreenBounds(const CTrackPoints& points, int first) {
    return points.GetScreenBounds(first, first + kBottomLeft);
}

// Each edge follows the three points that lie on it, so a corner moves two edges and an edge
// middle one. The centre's index moves none. Nothing stops an edge from passing its opposite,
// which turns the box inside out.
DoubleRect DragBoxPoint(DoubleRect box, int index, PointXY position) {
    if (index == kTopLeft || index == kLeftMiddle || index == kBottomLeft) box.left = position.x;
    if (index == kTopLeft || index == kTopMiddle || index == kTopRight) box.top = position.y;
    if (index == kTopRight || index == kRightMiddle || index == kBottomRight) box.right = position.x;
    if (index == kBottomLeft || index == kBottomMiddle || index == kBottomRight) box.bottom = position.y;
    return box;
}

DoubleRect SimilarBox(const DoubleRect& model, PointXY center, double halfDiagonal) {
    const PointXY half = PointXY{model.Width(), model.Height()} * 0.5;
    // A 6 by 8 model has the half (3, 4) of length 5, so a half diagonal of 10 gives (6, 8). The
    // lower bound keeps a model without size from dividing by zero.
    const PointXY scaled = half * halfDiagonal / std::max(PointDistance({}, half), kMinLength);
    return DoubleRect::Around(center, scaled.x, scaled.y);
}

void SetCorners(CTrackPoints& points, const DoubleRect& box, int first) {
    const auto positions = BoxPoints(box);
    for (int corner = kTopLeft; corner <= kBottomLeft; ++corner) {
        points.Point(first + corner).MoveTo(positions[corner]);
    }
}

void SetBoxHandles(CTrackPoints& points, const DoubleRect& box) {
    const auto positions = BoxPoints(box);
    for (int index = kTopLeft; index <= kLeftMiddle; ++index) points.Point(index).MoveTo(positions[index]);
}

void CenterEdgeMiddles(CTrackPoints& points) {
    for (int corner = kTopLeft; corner <= kBottomLeft; ++corner) {
        // The last corner wraps round to the first: corner 3 pairs with corner 0, and their
        // midpoint goes to index 4 + 3, the left middle.
        const int next = corner == kBottomLeft ? kTopLeft : corner + 1;
        points.Point(kTopMiddle + corner).MoveTo(MidPoint(points.Point(corner), points.Point(next)));
    }
}

}  // namespace Tracking

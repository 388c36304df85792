/*
 * Rounds the points of a track down to grid lines and then rebuilds the points that depend on
 * them. Apply takes one of two routes: with an edge flag set, ApplyEdges snaps the chosen edges of
 * a rectangle, otherwise the track type decides which points snap. Both routes end in Snap, which
 * treats the image and the screen coordinate of one axis alike. Middles and centres derived from
 * corners must be set after the corners have moved.
 */
#include "tracking/grid_snap.h"

#include <cmath>

#include "tracking/point_layouts.h"
#include "tracking/upright_box.h"

namespace Tracking {

// Pairs the image coordinate of a direction with its screen coordinate, so that the same code can
// snap x and y.
struct CTrackGridSnap::Axis {
    double PointXY::*world;
    int TrackVertex::*screen;

    static const Axis kX;
    static const Axis kY;
};
const CTrackGridSnap::Axis CTrackGridSnap::Axis::kX{&PointXY::x, &TrackVertex::sx};
const CTrackGridSnap::Axis CTrackGridSnap::Axis::kY{&PointXY::y, &TrackVertex::sy};

// An edge moves along one axis only. Its own corners snap; the opposite ones are touched only when
// the rectangle has to keep its size.
struct CTrackGridSnap::Edge {
    bool snaps;
    const Axis& axis;
    std::array<int, 2> corners;
    std::array<int, 2> oppositeCorners;
};

namespace {

double FloorToGrid(double value, double origin, double cell) {
    // Adding the bias rounds away the last bits, so a point that misses a line only by the noise of the view
    // mapping does not drop a whole cell.
    constexpr double kBias = 65535;
    // With origin 5 and cell 10, 37 is 3.2 cells along and becomes 35. Values before the origin
    // also go down: with origin 0, -3 becomes -10.
    return origin + (std::floor((value - origin + cell * kBias) / cell) - kBias) * cell;
}

void SetMidPoint(CTrackPoints& points, int middle, int a, int b) {
    points.Point(middle).MoveTo(MidPoint(points.Point(a), points.Point(b)));
}

void FollowCorners(CTrackPoints& rectangle) {
    CenterEdgeMiddles(rectangle);
    SetMidPoint(rectangle, kBoxCenter, kTopLeft, kBottomRight);
}

}  // namespace

void CTrackGridSnap::Apply(TrackType type, CTrackPoints& points, SnapMode mode) const {
    if (!IsEnabled()) return;
    if (leftEdge || topEdge || rightEdge || bottomEdge) {
        if (type == TRACKTYPE_RECTANGLE) ApplyEdges(points, mode);
        return;
    }

    switch (type) {
        case TRACKTYPE_RECTANGLE:
            SnapPoints(points, kTopLeft, kBottomLeft);
            FollowCorners(points);
            break;
        // The four outer points and the centre each snap on their own.
        case TRACKTYPE_ELLIPSE: SnapPoints(points, EllipsePoint::kTop, EllipsePoint::kCenter); break;
        case TRACKTYPE_PIE:
        case TRACKTYPE_SECTOR: SnapPoints(points, kTopLeft, kBottomLeft); break;
        case TRACKTYPE_ELLIPSE_IN_RECTANGLE:
            SnapPoints(points, kTopLeft, kBottomLeft);
            SetMidPoint(points, RoundPoint::kCenter, kTopLeft, kBottomRight);
            break;
        case TRACKTYPE_CIRCLE: {
            // Measured before the centre snaps, so that the corners can be rebuilt around the new
            // centre and the circle keeps its size.
            const PointXY half = CornerBox(points).Center() - points.Point(kTopLeft);
            SnapPoints(points, RoundPoint::kCenter, RoundPoint::kCenter);
            const PointXY center = points.Point(RoundPoint::kCenter);
            SetCorners(points, DoubleRect::Around(center, std::abs(half.x), std::abs(half.y)));
            break;
        }
        case TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT: SnapToImageCenter(points); break;
        default: break;
    }
}

void CTrackGridSnap::ApplyEdges(CTrackPoints& points, SnapMode mode) const {
    const Edge edges[] = {
        {leftEdge, Axis::kX, {kTopLeft, kBottomLeft}, {kTopRight, kBottomRight}},
        {topEdge, Axis::kY, {kTopLeft, kTopRight}, {kBottomLeft, kBottomRight}},
        {rightEdge, Axis::kX, {kTopRight, kBottomRight}, {kTopLeft, kBottomLeft}},
        {bottomEdge, Axis::kY, {kBottomLeft, kBottomRight}, {kTopLeft, kTopRight}},
    };
    // Each edge starts from what the one before it left. In a move with cell 10, a rectangle from
    // 13 to 36 first becomes 10 to 33 by its left edge, then 7 to 30 by its right, so the later
    // edge decides.
    for (const Edge& edge : edges) {
        if (edge.snaps) SnapEdge(points, edge, mode);
    }
    FollowCorners(points);
}

void CTrackGridSnap::SnapEdge(CTrackPoints& points, const Edge& edge, SnapMode mode) const {
    const auto [world, screen] = edge.axis;
    // Copies, because Snap changes the vertices in place and the old distance between the edges is
    // needed afterwards.
    const TrackVertex before = points.Point(edge.corners[0]);
    const TrackVertex opposite = points.Point(edge.oppositeCorners[0]);
    for (const int corner : edge.corners) Snap(points.Point(corner), edge.axis);

    // A moved rectangle keeps its size: the opposite edge follows.
    const TrackVertex& after = points.Point(edge.corners[0]);
    if (mode != SnapMode::kMove || after.*world == before.*world) return;
    for (const int corner : edge.oppositeCorners) {
        // An edge at 13 with its opposite at 43 snaps to 10 and takes the other to 40. While
        // editing, the opposite edge stays and the size changes instead.
        points.Point(corner).*world = after.*world + (opposite.*world - before.*world);
        points.Point(corner).*screen =
            ToScreenCoordinate(after.*screen + (opposite.*screen - before.*screen));
    }
}

// Only the pivot is compared with the image centre, and the whole frame follows it. With cell 20
// and an image of 640 by 480, a pivot at (327, 236) is within 10 of (320, 240), so everything
// shifts by (-7, 4). Farther away, nothing snaps.
void CTrackGridSnap::SnapToImageCenter(CTrackPoints& points) const {
    const PointXY center{imageSize.cx * 0.5, imageSize.cy * 0.5};
    const DoubleRect reach = DoubleRect::Around(center, cellSize * 0.5, cellSize * 0.5);
    TrackVertex& pivot = points.Point(AspectFramePoint::kPivot);
    if (!reach.Contains(pivot)) return;
    const PointXY shift = center - pivot;
    for (TrackVertex& point : points.Points().first(AspectFramePoint::kPivot)) point.MoveTo(point + shift);
    pivot.MoveTo(center);
}

void CTrackGridSnap::SnapPoints(CTrackPoints& points, int first, int last) const {
    for (int index = first; index <= last; ++index) {
        Snap(points.Point(index), Axis::kX);
        Snap(points.Point(index), Axis::kY);
    }
}

void CTrackGridSnap::Snap(TrackVertex& point, const Axis& axis) const {
    point.*axis.world = FloorToGrid(point.*axis.world, origin.*axis.world, cellSize);
    point.*axis.screen = ToScreenCoordinate(FloorToGrid(point.*axis.screen, origin.*axis.world, cellSize));
}

}  // namespace Tracking

/*
 * Edits a path at the vertex or edge under the cursor. A press grabs a vertex, or passes an edge
 * to OnEdgePressed, which by default inserts a vertex and makes it current. The right button
 * removes a vertex while enough of them remain.
 */
#include "tracking/shapes/polyline.h"

#include "tracking/track_painter.h"

namespace Tracking {
namespace {

constexpr int kEdgeTolerance = 10;  // window pixels

// These bind the mouse only: a host may set more vertices, or fewer.
constexpr int kMaxVertices = 110;
constexpr int kMinOpenVertices = 2;
constexpr int kMinClosedVertices = 3;

constexpr int kTrajectoryDotSize = 6;

}  // namespace

TrackCursor CTrackObjectPolyline::GetCursor(POINT position) {
    const Hit hit = HeldPoint() != kNoPoint ? Hit{HeldPoint()} : FindVertexOrEdge(position);
    const TrackCursor cursor = CursorFor(hit.index);
    return hit.onEdge && cursor != kMoveCursor ? EdgeCursor() : cursor;
}

bool CTrackObjectPolyline::OnLButtonDown(POINT cursor) {
    const Hit hit = FindVertexOrEdge(cursor);
    if (!hit.onEdge) return Grab(hit.index);
    // The closing edge has the point count as its index: in a triangle, edge 3 wraps to 0 and the
    // new vertex goes in front of the first.
    OnEdgePressed(hit.index % Count(), cursor);
    return true;
}

bool CTrackObjectPolyline::OnRButtonDown(POINT cursor) {
    if (Count() <= (IsClosed() ? kMinClosedVertices : kMinOpenVertices)) return false;
    // Searches vertices only, because HitTest would also return the index of an edge.
    const int vertex = FindScreenPoint(cursor, kGrabTolerance, SearchOrder::kFromLast);
    if (vertex == kNoPoint) return false;
    Remove(vertex);
    // The removed index now belongs to the next vertex or to none, so it must not stay current.
    SetCurrentPoint(kNoPoint);
    if (!IsSilent()) Notify(TRACKMSG_SHAPE_EDIT, vertex);
    return true;
}

void CTrackObjectPolyline::OnEdgePressed(int index, POINT cursor) {
    // At the limit nothing is inserted, but OnLButtonDown still returns true and the press is used
    // up.
    if (Count() >= kMaxVertices) return;
    Insert(index, {});
    Point(index) = {ScreenToWorld(cursor), cursor.x, cursor.y};
    SetCurrentPoint(index);
    NotifyDrag(TRACKMSG_SHAPE_EDIT);
}

CTrackObjectPolyline::Hit CTrackObjectPolyline::FindVertexOrEdge(POINT position) const {
    // Vertices go first, since an edge also passes through its own ends.
    const int vertex = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (vertex != kNoPoint) return {vertex};
    const int edgeCount = IsClosed() ? Count() : Count() - 1;
    for (int end = 1; end <= edgeCount; ++end) {
        if (IsNearSegment(Point(end - 1).Screen(), Point(end % Count()).Screen(), position, kEdgeTolerance)) {
            return {.index = end, .onEdge = true};
        }
    }
    return {};
}

void CTrackObjectTrajectoryPolyline::DrawShape(CTrackPainter& painter) {
    painter.DrawTrajectory(*this);
}

void CTrackObjectTrajectoryPolyline::DrawHandles(CTrackPainter& painter) {
    painter.DrawTrajectoryHandles(*this, Count(), kTrajectoryDotSize);
}

}  // namespace Tracking

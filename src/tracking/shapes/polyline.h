#pragma once

#include "tracking/shapes/shape_track.h"

namespace Tracking {

// An open path. A press on an edge inserts a vertex, and the right button deletes one.
class CTrackObjectPolyline : public CTrackObjectShape {
public:
    CTrackObjectPolyline() : CTrackObjectPolyline(TRACKTYPE_POLYLINE) {}

    void SetPoints(std::span<const PointXY> points) { Assign(points); }

    int HitTest(POINT position) override { return FindVertexOrEdge(position).index; }
    TrackCursor GetCursor(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;
    bool OnRButtonDown(POINT cursor) override;
    bool OnRButtonUp(POINT /*cursor*/) override { return EndDrag(); }

protected:
    explicit CTrackObjectPolyline(TrackType type) : CTrackObjectShape(type, CtrlTest::kDown) {}

    virtual bool IsClosed() const { return false; }
    virtual TrackCursor EdgeCursor() const { return kInsertCursor; }
    // For a press on the edge that leads to vertex `index`.
    virtual void OnEdgePressed(int index, POINT cursor);

private:
    struct Hit {
        int index = kNoPoint;  // for an edge, that of its second vertex; the point count for the closing edge
        bool onEdge = false;
    };

    Hit FindVertexOrEdge(POINT position) const;
};

class CTrackObjectPolygon final : public CTrackObjectPolyline {
public:
    CTrackObjectPolygon() : CTrackObjectPolyline(TRACKTYPE_POLYGON) {}

private:
    bool IsClosed() const override { return true; }
};

// A path with an arrowhead that cannot be edited. A press selects a vertex, which then stays current.
class CTrackObjectTrajectoryPolyline final : public CTrackObjectPolyline {
public:
    CTrackObjectTrajectoryPolyline() : CTrackObjectPolyline(TRACKTYPE_TRAJECTORY_POLYLINE) {}

    bool OnMouseMove(POINT /*cursor*/) override { return false; }
    bool OnLButtonUp(POINT /*cursor*/) override { return false; }
    bool OnRButtonDown(POINT /*cursor*/) override { return false; }
    bool OnRButtonUp(POINT /*cursor*/) override { return false; }

private:
    void DrawShape(CTrackPainter& painter) override;
    void DrawHandles(CTrackPainter& painter) override;
    TrackCursor EdgeCursor() const override { return {}; }
    void OnEdgePressed(int /*index*/, POINT /*cursor*/) override {}
};

}  // namespace Tracking

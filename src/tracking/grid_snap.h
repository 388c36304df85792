#pragma once

#include "tracking/track_points.h"
#include "tracking/track_type.h"

namespace Tracking {

// What the user has just done to the track.
enum class SnapMode { kMove, kEdit };

// Pulls a track's points onto a grid of square cells in image coordinates: always to the line at or below
// them, never to the nearest.
struct CTrackGridSnap {
    bool on = false;
    int cellSize = 0;
    PointXY origin;
    // With any of these set, only rectangles snap, and only by those edges.
    bool leftEdge = false;
    bool topEdge = false;
    bool rightEdge = false;
    bool bottomEdge = false;
    SIZE imageSize{};

    bool IsEnabled() const { return on && cellSize != 0; }
    void Apply(TrackType type, CTrackPoints& points, SnapMode mode) const;

private:
    struct Axis;
    struct Edge;

    void ApplyEdges(CTrackPoints& points, SnapMode mode) const;
    void SnapEdge(CTrackPoints& points, const Edge& edge, SnapMode mode) const;
    void SnapToImageCenter(CTrackPoints& points) const;
    void SnapPoints(CTrackPoints& points, int first, int last) const;
    void Snap(TrackVertex& point, const Axis& axis) const;
};

}  // namespace Tracking

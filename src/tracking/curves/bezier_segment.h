#pragma once

// The arithmetic of cubic Bezier segments, for the curve track and for commands that bring their own points.

#include <array>
#include <optional>

#include "tracking/track_points.h"

namespace Tracking {

// A curve is a run of points: a node, two control points, the next node, and so on. Points after the last
// whole segment belong to none.
inline constexpr int kPointsPerSegment = 3;

// Into how many chords a segment is cut to measure it or to hit it.
inline constexpr int kBezierSamples = 200;

// The points that take the place of a segment's two control points to make two segments of it. The middle
// one is the new node.
using BezierSplitPoints = std::array<PointXY, 5>;

// The parameter t runs from 0 at the start to 1 at the end. Beyond those it extrapolates.
struct CBezierSegment {
    PointXY start;
    PointXY startControl;
    PointXY endControl;
    PointXY end;

    PointXY GetPoint(double t) const;
    BezierSplitPoints Split(double t) const;

    // Of the start and of `samples` further points at even steps of t.
    DoubleRect GetBounds(int samples) const;

    // For a segment in window coordinates: t at the middle of the first chord that passes the position.
    std::optional<double> HitTest(POINT position) const;

    // The bounds of all four points, which the segment never leaves.
    DoubleRect Hull() const;
};

constexpr int NodeOfSegment(int segment) {
    return segment * kPointsPerSegment;
}

constexpr bool IsNode(int index) {
    return index % kPointsPerSegment == 0;
}

int SegmentCount(const CTrackPoints& curve);
bool HasSegment(const CTrackPoints& curve, int segment);
CBezierSegment WorldSegment(const CTrackPoints& curve, int segment);
CBezierSegment ScreenSegment(const CTrackPoints& curve, int segment);

// The bounds of a curve that has a segment. Only the segments after the first take `samples`; the first is
// always measured in full.
DoubleRect SampledBounds(const CTrackPoints& curve, int samples = kBezierSamples);

}  // namespace Tracking

#pragma once

// Edits to the points of a curve, in image coordinates. They report nothing.

#include "tracking/curves/bezier_segment.h"

namespace Tracking {

// A place on a curve.
struct CurvePosition {
    int segment;
    double t;
};

// Whether both control points lie close beside the chord. False for a segment that does not exist.
bool IsSegmentStraight(const CTrackPoints& curve, int segment);

// A straight segment at the node stays straight; of a curved one, the control point comes along. An index
// that is no node changes nothing.
void MoveNode(CTrackPoints& curve, int index, PointXY position);

// Splits a segment in two without changing the curve's shape.
void InsertNode(CTrackPoints& curve, CurvePosition position);

// Removes the node that the point belongs to, with two control points. False for kNoPoint, and for a curve
// that is down to its last segment.
bool DeleteNode(CTrackPoints& curve, int index);

// Pulls a segment by a place on it: the nearer control point moves more.
void BendSegment(CTrackPoints& curve, CurvePosition grabbed, PointXY distance);

// Makes a curved segment straight if the position is close to its chord, and tells whether it did.
bool SnapSegmentStraight(CTrackPoints& curve, int segment, PointXY position);

}  // namespace Tracking

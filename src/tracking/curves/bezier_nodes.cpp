/*
 * Edits a chain of cubic segments in place: moves, inserts and deletes nodes, bends segments and
 * snaps them straight. Neighbouring segments share a node and each has two control points of its
 * own, so points come and go three at a time. Straightness is not stored but judged from the
 * control points, so an edit that is to keep it must ask beforehand and restore it afterwards.
 * Refitting a frame or placing an inner track is left to the caller.
 */
#include "tracking/curves/bezier_nodes.h"

#include <algorithm>
#include <cmath>

namespace Tracking {
namespace {

// In image units.
constexpr double kStraightTolerance = 4;
// Measures how far the cursor is from the chord, whereas the tolerance above is for control
// points.
constexpr double kStraightSnapTolerance = 5;

// The curve moves less than its control points do. This lets its middle about keep up with the cursor.
constexpr double kBendFactor = 2.8;

bool IsNearChord(const CBezierSegment& segment, PointXY point, double tolerance) {
    // Fractions are dropped before measuring, so (10.9, 3.9) counts as (10, 3).
    const auto whole = [](PointXY exact) { return PointXY{std::trunc(exact.x), std::trunc(exact.y)}; };
    return IsNearSegmentD(whole(segment.start), whole(segment.end), whole(point), tolerance);
}

void SetControlPoints(CTrackPoints& curve, int segment, PointXY startControl, PointXY endControl) {
    curve.Point(NodeOfSegment(segment) + 1).MoveTo(startControl);
    curve.Point(NodeOfSegment(segment) + 2).MoveTo(endControl);
}

void Straighten(CTrackPoints& curve, int segment) {
    const CBezierSegment points = WorldSegment(curve, segment);
    // With both control points on the chord the curve runs along it, and IsSegmentStraight holds
    // from then on.
    const PointXY middle = MidPoint(points.start, points.end);
    SetControlPoints(curve, segment, middle, middle);
}

}  // namespace

bool IsSegmentStraight(const CTrackPoints& curve, int segment) {
    // MoveNode relies on this at the ends of the chain, where one of the two segments does not
    // exist.
    if (!HasSegment(curve, segment)) return false;
    const CBezierSegment points = WorldSegment(curve, segment);
    return IsNearChord(points, points.startControl, kStraightTolerance) &&
           IsNearChord(points, points.endControl, kStraightTolerance);
}

void MoveNode(CTrackPoints& curve, int index, PointXY position) {
    if (index < 0 || index >= curve.Count() || !IsNode(index)) return;
    const int after = index / kPointsPerSegment;
    const int before = after - 1;
    // Asked before anything moves, since the move itself takes the control points off the chord.
    const bool straightBefore = IsSegmentStraight(curve, before);
    const bool straightAfter = IsSegmentStraight(curve, after);

    const PointXY distance = position - curve.Point(index);
    // The control points on both sides move along, which keeps the direction of the curve through
    // the node.
    for (const int control : {index - 1, index + 1}) {
        if (control >= 0 && control < curve.Count())
            curve.Point(control).MoveTo(curve.Point(control) + distance);
    }
    curve.Point(index).MoveTo(position);
    if (straightBefore) Straighten(curve, before);
    if (straightAfter) Straighten(curve, after);
}

void InsertNode(CTrackPoints& curve, CurvePosition position) {
    // The split leaves the shape as it was. In segment 0, split[1] to split[3] go in at index 2,
    // which makes split[2] the new node 3; the old control points at 1 and 5 are then overwritten
    // with split[0] and split[4].
    const BezierSplitPoints split = WorldSegment(curve, position.segment).Split(position.t);
    // The insertion comes first, since it alone can fail.
    curve.InsertRun(NodeOfSegment(position.segment) + 2, std::span(split).subspan(1, kPointsPerSegment));
    SetControlPoints(curve, position.segment, split[0], split[1]);
    SetControlPoints(curve, position.segment + 1, split[3], split[4]);
}

bool DeleteNode(CTrackPoints& curve, int index) {
    // The last remaining segment is never broken up.
    if (index < 0 || curve.Count() <= kPointsPerSegment + 1) return false;
    // Of 7 points, node 3 takes 2 to 4 with it, node 0 takes 0 to 2, and node 6 takes 4 to 6.
    const int node = NodeOfSegment(index / kPointsPerSegment);
    // The control points on either side go with it; an end node takes both from the one side it has.
    curve.Remove(std::clamp(node - 1, 0, curve.Count() - kPointsPerSegment), kPointsPerSegment);
    return true;
}

void BendSegment(CTrackPoints& curve, CurvePosition grabbed, PointXY distance) {
    const CBezierSegment points = WorldSegment(curve, grabbed.segment);
    // The nearer control point moves more. At t = 0.5 a drag by 10 moves both by 14 and the middle
    // of the curve by 10.5; at t = 0 only the first one moves.
    SetControlPoints(curve, grabbed.segment, points.startControl + distance * ((1 - grabbed.t) * kBendFactor),
                     points.endControl + distance * (grabbed.t * kBendFactor));
}

bool SnapSegmentStraight(CTrackPoints& curve, int segment, PointXY position) {
    // The segment must exist. One that is already straight does not snap again, so true means that
    // the shape has just changed and t may no longer match the cursor.
    const bool snaps = !IsSegmentStraight(curve, segment) &&
                       IsNearChord(WorldSegment(curve, segment), position, kStraightSnapTolerance);
    if (snaps) Straighten(curve, segment);
    return snaps;
}

}  // namespace Tracking

/*
 * Evaluates, splits, measures and hit-tests cubic Bezier segments, and reads them out of a curve's
 * flat run of points. WorldSegment and ScreenSegment copy four consecutive points, the last of
 * which is also the first of the next segment, so changing the copy leaves the curve as it was.
 * Bounds and hits both rest on points sampled with GetPoint, so they are approximations.
 */
#include "tracking/curves/bezier_segment.h"

#include <utility>

namespace Tracking {
namespace {

constexpr double kChordTolerance = 3;  // window pixels

PointXY Between(PointXY a, PointXY b, double t) {
    return a * (1 - t) + b * t;
}

// Whether the point lies past the end of one chord and before the start of the next, nearer than the
// tolerance to where they meet. That is the outside of a bend, where a point is beside neither chord.
bool IsNearJoint(PointXY from, PointXY joint, PointXY next, PointXY point) {
    // With from (0, 0), joint (10, 0), next (10, 10) and the point at (11, -1), both products are
    // -10 and the distance is about 1.4, so the point counts as near.
    return Dot(from - joint, point - joint) < 0 && Dot(next - joint, point - joint) < 0 &&
           PointDistance(joint, point) < kChordTolerance;
}

}  // namespace

PointXY CBezierSegment::GetPoint(double t) const {
    const double s = 1 - t;
    return start * (s * s * s) + startControl * (3 * t * s * s) + endControl * (3 * t * t * s) +
           end * (t * t * t);
}

// Repeated interpolation: an axis with the values 0, 0, 8, 8 split at 0.5 gives 0, 2, 4, 6, 8, and
// the 4 is the new node.
BezierSplitPoints CBezierSegment::Split(double t) const {
    const PointXY first = Between(start, startControl, t);
    const PointXY middle = Between(startControl, endControl, t);
    const PointXY last = Between(endControl, end, t);
    const PointXY beforeNode = Between(first, middle, t);
    const PointXY afterNode = Between(middle, last, t);
    return {first, beforeNode, Between(beforeNode, afterNode, t), afterNode, last};
}

DoubleRect CBezierSegment::GetBounds(int samples) const {
    DoubleRect bounds = DoubleRect::Spanning(start, start);
    for (int step = 0; step < samples; ++step) bounds.Include(GetPoint((step + 1.0) / samples));
    return bounds;
}

std::optional<double> CBezierSegment::HitTest(POINT position) const {
    const PointXY point = ToPointXY(position);
    if (!Hull().Grown(kChordTolerance).Contains(point)) return std::nullopt;

    PointXY from = start;
    PointXY to = GetPoint(1.0 / kBezierSamples);
    for (int chord = 0; chord < kBezierSamples; ++chord) {
        // On the last chord this lies past the segment's end, at t = 201/200, and the check of the
        // chord number keeps it from counting.
        const PointXY next = GetPoint((chord + 2.0) / kBezierSamples);
        const bool nearJoint = chord + 1 < kBezierSamples && IsNearJoint(from, to, next, point);
        if (IsNearSegmentD(from, to, point, kChordTolerance) || nearJoint)
            return (chord + 0.5) / kBezierSamples;
        from = std::exchange(to, next);
    }
    return std::nullopt;
}

DoubleRect CBezierSegment::Hull() const {
    DoubleRect hull = DoubleRect::Spanning(start, end);
    hull.Include(startControl);
    hull.Include(endControl);
    return hull;
}

int SegmentCount(const CTrackPoints& curve) {
    // Whole division drops an unfinished segment: a last index of 5 gives one segment, 6 gives
    // two.
    return curve.LastIndex() / kPointsPerSegment;
}

bool HasSegment(const CTrackPoints& curve, int segment) {
    return segment >= 0 && segment < SegmentCount(curve);
}

// Does not check the index; HasSegment must hold for it first.
CBezierSegment WorldSegment(const CTrackPoints& curve, int segment) {
    const auto at = [&](int offset) { return curve.Point(NodeOfSegment(segment) + offset).World(); };
    return {at(0), at(1), at(2), at(3)};
}

CBezierSegment ScreenSegment(const CTrackPoints& curve, int segment) {
    const auto at = [&](int offset) {
        return ToPointXY(curve.Point(NodeOfSegment(segment) + offset).Screen());
    };
    return {at(0), at(1), at(2), at(3)};
}

DoubleRect SampledBounds(const CTrackPoints& curve, int samples) {
    DoubleRect bounds = WorldSegment(curve, 0).GetBounds(kBezierSamples);
    for (int segment = 1; segment < SegmentCount(curve); ++segment) {
        const DoubleRect next = WorldSegment(curve, segment).GetBounds(samples);
        bounds.Include({next.left, next.top});
        bounds.Include({next.right, next.bottom});
    }
    return bounds;
}

}  // namespace Tracking

/*
 * Keeps a cubic curve, the frame around it and an optional inner track in step, and finds places
 * on the curve. Which of them leads depends on the edit: after a change of points, FollowPoints
 * refits the frame and pulls the inner track to its anchor, while a drag of the inner track goes
 * the other way, through SnapNodeToInnerTrack. Hit tests need the screen points of the last draw;
 * fitting and anchoring work in image coordinates.
 */
#include "tracking/curves/bezier_curve.h"

#include <cmath>

#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr double kFrameMargin = 5;
constexpr int kInnerTrackId = -1;
constexpr int kInnerNode = NodeOfSegment(1);

// The point by which a track is held on a curve. Kinds without one are not held.
std::optional<PointXY> ReferencePoint(const CTrackObject& track) {
    switch (track.Type()) {
        case TRACKTYPE_ELLIPSE: {
            using namespace EllipsePoint;
            return PointXY{MidPoint(track.Point(kLeft), track.Point(kRight)).x,
                           MidPoint(track.Point(kTop), track.Point(kBottom)).y};
        }
        case TRACKTYPE_RECTANGLE:
        case TRACKTYPE_RECTANGLE_FIXED_SIZE:
        case TRACKTYPE_RECTANGLE_FIXED_ASPECT:
        case TRACKTYPE_RECTANGLE_ROTATABLE:
        case TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT:
        case TRACKTYPE_PIE:
        case TRACKTYPE_SECTOR: return CornerBox(track).Center();
        case TRACKTYPE_SIMPLE_SECTOR: return track.Point(SimpleSectorPoint::kCenter);
        case TRACKTYPE_SIMPLE_PIE: return track.Point(SimplePiePoint::kCenter);
        default: return std::nullopt;
    }
}

// The index of the point that the track rides on. One kind goes by the inner factor, and so its index may
// have a fraction or lie anywhere.
double AnchorIndex(const CTrackObject& track, double innerFactor) {
    // A factor of 1 gives index 3, the second node, as for the other kinds; 0.5 gives 1.5, which
    // names no point.
    const bool followsFactor = track.Type() == TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT;
    return followsFactor ? kPointsPerSegment * innerFactor : kInnerNode;
}

}  // namespace

void CTrackCubicBezierCurve::SetPoints(std::span<const PointXY> points, TrackPtr innerTrack,
                                       double innerFactor) {
    Assign(points);
    innerFactor_ = innerFactor;
    innerTrack_ = std::move(innerTrack);
    if (innerTrack_) {
        // The curve sends notifications on the inner track's behalf, under this id. The track's
        // own silence is lifted only for the end of a drag.
        innerTrack_->SetSilent(true);
        innerTrack_->SetId(kInnerTrackId);
    }
    // This comes last, since placing the inner track needs both the points and the factor.
    FollowPoints();
}

std::optional<DoubleRect> CTrackCubicBezierCurve::GetBoundingBox() const {
    if (!HasSegment(*this, 0)) return std::nullopt;
    return SampledBounds(*this).Grown(kFrameMargin);
}

std::optional<CurvePosition> CTrackCubicBezierCurve::FindCurvePosition(POINT position) const {
    // Draw maps no points to the screen below this count, so there would be no current ones to
    // test.
    if (Count() < kMinDrawnPoints) return std::nullopt;
    const CurveHit hit = HitTestCurve(position);
    if (hit.node == kNoPoint) return hit.between;
    const int nodeNumber = hit.node / kPointsPerSegment;
    return PositionAt(nodeNumber);
}

int CTrackCubicBezierCurve::FindScreenPoint(POINT position, int tolerance, SearchOrder order) const {
    return FindTrackScreenPoint(position, tolerance, order, kPointsPerSegment);
}

void CTrackCubicBezierCurve::Offset(PointXY distance) {
    // Frame and inner track move by the same distance instead of being refitted, so the three keep
    // their places relative to each other.
    CTrackPoints::Offset(distance);
    frame_.Offset(distance);
    if (innerTrack_) innerTrack_->Offset(distance);
}

void CTrackCubicBezierCurve::SetReceiver(Messages::CMessageReceiver* receiver) {
    CTrackObject::SetReceiver(receiver);
    frame_.SetReceiver(receiver);
    if (innerTrack_) innerTrack_->SetReceiver(receiver);
}

void CTrackCubicBezierCurve::SetImageSize(SIZE size) {
    CTrackObject::SetImageSize(size);
    if (innerTrack_) innerTrack_->SetImageSize(size);
}

CTrackCubicBezierCurve::CurveHit CTrackCubicBezierCurve::HitTestCurve(POINT position) const {
    // Nodes go first, because the segments run through them and would take the hit. Where segments
    // cross, the lowest number wins.
    const int node = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (node != kNoPoint) return {node, std::nullopt};
    for (int segment = 0; segment < SegmentCount(*this); ++segment) {
        const auto t = ScreenSegment(*this, segment).HitTest(position);
        if (t) return {kNoPoint, CurvePosition{segment, *t}};
    }
    return {};
}

CurvePosition CTrackCubicBezierCurve::PositionAt(double factor) const {
    // With 7 points, factor 2 becomes segment 1 with t = 1. Rounding down keeps t in range for
    // negative factors too: -0.25 is segment -1 with t = 0.75, so a caller with an arbitrary
    // factor must check that the segment exists.
    int segment = Platform::SaturateToInt(std::floor(factor));
    if (segment >= Count() / kPointsPerSegment) --segment;
    return {segment, factor - segment};
}

void CTrackCubicBezierCurve::FitFrame() {
    // Points kept from an earlier resize are out of date after an edit. If they stayed, resizing a
    // collapsed frame would bring the old shape back.
    unscaled_.points.clear();
    if (const auto box = GetBoundingBox()) frame_.Init(*box);
}

void CTrackCubicBezierCurve::PlaceInnerTrack() {
    const auto reference = innerTrack_ ? ReferencePoint(*innerTrack_) : std::nullopt;
    if (!reference) return;
    const int anchor = Platform::SaturateToInt(AnchorIndex(*innerTrack_, innerFactor_));
    // An index outside the chain leaves the track where it is.
    if (anchor >= 0 && anchor < Count()) innerTrack_->Offset(Point(anchor) - *reference);
}

void CTrackCubicBezierCurve::SnapNodeToInnerTrack() {
    // Needs an inner track, unlike PlaceInnerTrack, which accepts none.
    const auto reference = ReferencePoint(*innerTrack_);
    if (!reference) return;
    const double anchor = AnchorIndex(*innerTrack_, innerFactor_);
    // A fractional index falls back to the second node. A whole one that is not a node has no
    // effect, since MoveNode ignores it.
    MoveNode(*this, anchor == std::trunc(anchor) ? Platform::SaturateToInt(anchor) : kInnerNode, *reference);
}

void CTrackCubicBezierCurve::FollowPoints() {
    FitFrame();
    PlaceInnerTrack();
}

}  // namespace Tracking

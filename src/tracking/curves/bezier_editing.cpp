// What the mouse does to a curve. Its notifications go out even while it is another curve's inner track.

#include <algorithm>

#include "platform/input.h"
#include "platform/scope_exit.h"
#include "tracking/curves/bezier_curve.h"

namespace Tracking {
namespace {

// A press on the inner track is one on the curve. No point in particular is meant.
constexpr int kInnerTrackHit = 1;

// Without a hit kind, so that a track further down may still claim the cursor.
constexpr TrackCursor kBendCursor{TrackCursorKind::kHand, TrackHitKind::kNothing};

void RotateTrackPointsAbout(CTrackPoints& track, PointXY center, double angle) {
    for (TrackVertex& point : track.Points()) point.MoveTo(RotatePoint(point, center, angle));
}

double ScaleBetween(double sideBefore, double sideAfter) {
    return sideBefore < kMinLength ? 1 : sideAfter / sideBefore;
}

}  // namespace

int CTrackCubicBezierCurve::HitTest(POINT position) {
    if (innerTrack_ && innerTrack_->HitTest(position) != kNoPoint) return kInnerTrackHit;
    return frame_.HitTest(position);  // which encloses the curve
}

TrackCursor CTrackCubicBezierCurve::GetCursor(POINT position) {
    CurveHit hit{CurrentPoint(), std::nullopt};
    if (!hit) {
        hit = HitTestCurve(position);
        bend_ = hit.between;  // the right button bends by what the mouse last hovered over
    }
    if (hit) return Platform::IsKeyDown(VK_CONTROL) ? kMoveCursor : hit.between ? kBendCursor : kHandleCursor;

    const TrackCursor inner = innerTrack_ ? innerTrack_->GetCursor(position) : TrackCursor{};
    const bool claimed = inner.kind != TrackCursorKind::kNone && inner.hit != TrackHitKind::kNothing;
    return claimed ? inner : frame_.GetCursor(position);
}

bool CTrackCubicBezierCurve::OnLButtonDown(POINT cursor) {
    leftButtonDown_ = true;
    lastCursor_ = cursor;
    // The inner track sees every press. If it and the curve both take hold, both follow the mouse.
    const bool onInnerTrack = innerTrack_ && innerTrack_->OnLButtonDown(cursor);
    const CurveHit hit = HitTestCurve(cursor);
    draggingInnerTrack_ = onInnerTrack && !hit;
    bend_ = hit.between;
    SetCurrentPoint(hit.node);

    if (hit) {
        GrabCurve(hit);
    } else if (onInnerTrack) {
        NotifyAsInnerTrack(TRACKMSG_POINT_GRAB);
    } else {
        frame_.OnLButtonDown(cursor);
    }
    return true;
}

bool CTrackCubicBezierCurve::OnMouseMove(POINT cursor) {
    if (innerTrack_) innerTrack_->OnMouseMove(cursor);
    const PointXY position = ScreenToWorld(cursor);
    const PointXY distance = position - ScreenToWorld(std::exchange(lastCursor_, cursor));
    // Asked on every move, which uses up an earlier tap of Ctrl: the frame would take that for a held key.
    const bool ctrlHeld = Platform::IsKeyDown(VK_CONTROL);

    if (draggingInnerTrack_) {
        DragInnerTrack();
    } else if (IsDragging()) {
        if (IsNode(CurrentPoint()) && !ctrlHeld) DragNode(position);
    } else if (IsBending() && !ctrlHeld) {
        Bend(cursor, distance);
    } else if (const auto step = leftButtonDown_ ? frame_.DragTo(cursor) : std::nullopt) {
        FollowFrame(*step, distance);
    }
    return true;
}

bool CTrackCubicBezierCurve::OnLButtonUp(POINT cursor) {
    const int point = CurrentPoint();
    SetCurrentPoint(kNoPoint);
    leftButtonDown_ = false;
    draggingInnerTrack_ = false;
    bend_.reset();

    // Some inner tracks let the frame have the press as well.
    const bool innerTrackReleased = ReleaseInnerTrack(cursor);
    if (frame_.OnLButtonUp(cursor) || innerTrackReleased) return point != kNoPoint;
    Notify(TRACKMSG_DRAG_END, point);
    return false;
}

bool CTrackCubicBezierCurve::OnRButtonDown(POINT cursor) {
    rightButtonDown_ = true;
    if (!mouseEditMode_) return true;

    const int node = FindScreenPoint(cursor, kGrabTolerance, SearchOrder::kFromLast);
    if (DeleteNode(*this, node)) {
        SetCurrentPoint(kNoPoint);
        bend_.reset();  // its segment may be gone
        FollowPoints();
        Notify(TRACKMSG_SHAPE_EDIT, node);
    }
    return false;
}

bool CTrackCubicBezierCurve::OnRButtonUp(POINT /*cursor*/) {
    rightButtonDown_ = false;
    if (!mouseEditMode_) return true;

    const int point = CurrentPoint();
    SetCurrentPoint(kNoPoint);
    bend_.reset();
    Notify(TRACKMSG_DRAG_END, point);
    return false;
}

void CTrackCubicBezierCurve::GrabCurve(const CurveHit& hit) {
    // Between nodes, the index is that of the point after the segment: no node, so no drag moves it.
    const int point = hit.between ? NodeOfSegment(hit.between->segment + 1) + 1 : hit.node;
    const bool inserts = mouseEditMode_ && hit.between;
    if (inserts) {
        InsertNode(*this, *hit.between);
        SetCurrentPoint(point);
        PlaceInnerTrack();
    }
    Notify(inserts ? TRACKMSG_POINT_GRAB : TRACKMSG_SHAPE_EDIT, point);
}

bool CTrackCubicBezierCurve::IsBending() const {
    return bend_ && (mouseEditMode_ ? rightButtonDown_ : leftButtonDown_);
}

void CTrackCubicBezierCurve::DragInnerTrack() {
    SnapNodeToInnerTrack();
    FitFrame();
    NotifyAsInnerTrack(TRACKMSG_SHAPE_EDIT);
}

void CTrackCubicBezierCurve::DragNode(PointXY position) {
    MoveNode(*this, CurrentPoint(), position);
    FollowPoints();
    Notify(TRACKMSG_SHAPE_EDIT, CurrentPoint());
}

void CTrackCubicBezierCurve::Bend(POINT cursor, PointXY distance) {
    BendSegment(*this, *bend_, distance);
    if (SnapSegmentStraight(*this, bend_->segment, ScreenToWorld(cursor))) {
        // The grip slides along the straight segment with the cursor.
        if (const auto under = HitTestCurve(cursor).between) bend_->t = under->t;
    }
    FollowPoints();
    Notify(TRACKMSG_SHAPE_EDIT, kNoPoint);
}

void CTrackCubicBezierCurve::FollowFrame(const CTrackExternal::Step& step, PointXY distance) {
    switch (step.kind) {
        case FrameDrag::kMove: CTrackPoints::Offset(distance); break;
        case FrameDrag::kResize: ApplyFrameResize(step.before, step.after); break;
        case FrameDrag::kRotate:
            unscaled_.points.clear();
            RotateTrackPointsAbout(*this, step.after.center, step.turn);
            if (innerTrack_ && innerTrack_->Type() == TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT) {
                RotateTrackPointsAbout(*innerTrack_, innerTrack_->Point(AspectFramePoint::kStick), step.turn);
            }
            break;
    }
    PlaceInnerTrack();
    Notify(step.kind == FrameDrag::kMove ? TRACKMSG_TRACK_MOVE : TRACKMSG_SHAPE_EDIT, kNoPoint);
}

void CTrackCubicBezierCurve::ApplyFrameResize(const CTrackExternal::Placement& before,
                                              const CTrackExternal::Placement& after) {
    // In a frame that has collapsed the points have lost their places, so the scaling goes on from before
    // that.
    const bool collapsed = std::min(before.width, before.height) < kMinLength;
    if (!collapsed || unscaled_.points.size() != Points().size())
        unscaled_ = {before, {Points().begin(), Points().end()}};

    const CTrackExternal::Placement& from = unscaled_.frame;
    const PointXY scale{ScaleBetween(from.width, after.width), ScaleBetween(from.height, after.height)};
    for (int index = 0; index < Count(); ++index) {
        const PointXY upright = RotatePoint(unscaled_.points[index] - from.center, {}, -after.angle);
        Point(index).MoveTo(after.center +
                            RotatePoint({upright.x * scale.x, upright.y * scale.y}, {}, after.angle));
    }
}

bool CTrackCubicBezierCurve::ReleaseInnerTrack(POINT cursor) {
    if (!innerTrack_) return false;
    // The end of a drag is the one thing that the inner track reports itself.
    if (innerTrack_->IsDragging()) innerTrack_->SetSilent(false);
    const Platform::ScopeExit silence([this] { innerTrack_->SetSilent(true); });
    return innerTrack_->OnLButtonUp(cursor);
}

void CTrackCubicBezierCurve::NotifyAsInnerTrack(Messages::TrackMessageCode code) const {
    Messages::DispatchTrackMessage(Receiver(), {code, kNoPoint, innerTrack_->Id()});
}

}  // namespace Tracking

/*
 * Passes mouse input on to a rotatable frame and turns each move into a record of the frame before
 * and after. A press grabs a frame point and begins the drag, DragTo applies the cursor to the
 * frame while it lasts, and the release ends it.
 */
#include "tracking/curves/bounding_frame.h"

#include "tracking/upright_box.h"

namespace Tracking {

CTrackExternal::CTrackExternal() : CTrackObject(TRACKTYPE_RECTANGLE_ROTATABLE) {
    Init({});
}

void CTrackExternal::Init(const DoubleRect& box) {
    frame_.Init(box, 0, 0);
}

int CTrackExternal::HitTest(POINT position) {
    return frame_.HitTest(position, ScreenToWorld(position));
}

TrackCursor CTrackExternal::GetCursor(POINT position) {
    return frame_.CursorFor(ActivePoint(position));
}

bool CTrackExternal::OnLButtonDown(POINT cursor) {
    const int point = HitTest(cursor);
    frame_.Grab(point, ScreenToWorld(cursor));
    BeginDrag(point);  // hosts hear of a miss too
    return true;
}

bool CTrackExternal::OnLButtonUp(POINT /*cursor*/) {
    frame_.SetGrowing(false);
    return EndDrag();
}

std::optional<CTrackExternal::Step> CTrackExternal::DragTo(POINT cursor) {
    if (!IsDragging()) return std::nullopt;
    const PointXY position = ScreenToWorld(cursor);
    // The old placement has to be taken before the frame changes; turn stays 0 unless this is a
    // rotation.
    Step step{frame_.DragKind(), GetPlacement(), {}};
    switch (step.kind) {
        case FrameDrag::kMove: frame_.Move(position); break;
        case FrameDrag::kResize: frame_.Resize(position); break;
        case FrameDrag::kRotate: step.turn = frame_.Rotate(position); break;
    }
    step.after = GetPlacement();
    return step;
}

CTrackExternal::Placement CTrackExternal::GetPlacement() const {
    // Distances between corners hold at any angle: top corners at (0, 0) and (3, 4) give a width
    // of 5.
    return {Point(FramePoint::kPivot), PointDistance(Point(kTopLeft), Point(kTopRight)),
            PointDistance(Point(kTopLeft), Point(kBottomLeft)), frame_.Angle()};
}

}  // namespace Tracking

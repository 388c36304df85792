/*
 * Lets the mouse move and resize one of two frames at a time and choose which of them is active. A
 * press records the grabbed point and its offset, moves are applied to the active frame, and the
 * release clears the grab; a release without movement may switch frames instead. The wheel swaps
 * them at any moment, even during a drag. A press is ignored until Init has accepted both boxes.
 */
#include "tracking/curves/pan_zoom.h"

#include <algorithm>

#include "platform/input.h"
#include "tracking/upright_box.h"

namespace Tracking {

void CTrackEffectKenBurns::Init(const DoubleRect& start, const DoubleRect& end) {
    active_ = kStart;
    // If the start box is refused, the end frame is not set up at all and keeps its old points.
    valid_ = frames_[kStart].Init(start) && frames_[kEnd].Init(end);
}

TrackCursor CTrackEffectKenBurns::GetCursor(POINT position) {
    if (!valid_) return {};
    const PanZoomFrame& frame = frames_[active_];
    const int point = frame.IsDragging() ? frame.CurrentPoint() : frame.HitTestFrame(position);
    if (point == kNoPoint) return {};
    return point == PanZoomFrame::kBody || Platform::IsKeyDown(VK_CONTROL) ? kMoveCursor : kHandleCursor;
}

void CTrackEffectKenBurns::OnMessage(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL) return OnMouseWheel();
    RouteMouseMessage(message, lParam);
}

bool CTrackEffectKenBurns::OnLButtonDown(POINT cursor) {
    if (!valid_) return false;
    buttonDown_ = true;
    const int point = frames_[active_].HitTestFrame(cursor);
    const bool switched = point == kNoPoint && SwitchFrameAt(cursor);

    // Even a press on nothing needs the offset: with Ctrl, any drag moves the frame.
    PanZoomFrame& frame = frames_[active_];
    grabOffset_ = ScreenToWorld(cursor) - frame.Point(kTopLeft);
    if (point == kNoPoint) return switched;

    // Puts the body's point under the cursor; a resize brings it back to the centre.
    if (point == PanZoomFrame::kBody) frame.Point(point).MoveTo(ScreenToWorld(cursor));
    frame.SetCurrentPoint(point);
    moved_ = false;
    Report(TRACKMSG_POINT_GRAB);
    return true;
}

bool CTrackEffectKenBurns::OnMouseMove(POINT cursor) {
    if (!buttonDown_) return false;
    moved_ = true;
    PanZoomFrame& frame = frames_[active_];
    const PointXY position = ScreenToWorld(cursor);
    if (frame.CurrentPoint() == PanZoomFrame::kBody || Platform::IsKeyDownOrTapped(VK_CONTROL)) {
        // Measured from where the frame is now, so a frame stopped at the image's edge waits until
        // the cursor is back at the grabbed spot. Corner 10, offset 5 and cursor 40 give a move of
        // 25.
        frame.Move(position - frame.Point(kTopLeft) - grabOffset_, ImageSize());
        Report(TRACKMSG_TRACK_MOVE);
    } else if (frame.IsDragging() && frame.Resize(frame.CurrentPoint(), position, ImageSize())) {
        Report(TRACKMSG_SHAPE_EDIT);
    }
    return true;
}

bool CTrackEffectKenBurns::OnLButtonUp(POINT cursor) {
    if (!valid_) return false;
    buttonDown_ = false;
    // The wheel may have switched frames during the drag, so the grab can be on either one. It has
    // to be read before the loop clears it.
    const bool grabbed = std::ranges::any_of(frames_, &PanZoomFrame::IsDragging);
    for (PanZoomFrame& frame : frames_) frame.SetCurrentPoint(kNoPoint);

    // Where the frames overlap, a click is how the user reaches the one underneath.
    const bool switched = !moved_ && SwitchFrameAt(cursor);
    Report(grabbed || switched ? TRACKMSG_DRAG_END : TRACKMSG_STATE_CHANGE);
    return moved_ || switched;
}

void CTrackEffectKenBurns::OnMouseWheel() {
    if (!valid_) return;
    active_ = Inactive();
    Report(TRACKMSG_STATE_CHANGE);
}

bool CTrackEffectKenBurns::SwitchFrameAt(POINT position) {
    if (frames_[Inactive()].HitTestFrame(position) == kNoPoint) return false;
    active_ = Inactive();
    return true;
}

void CTrackEffectKenBurns::Report(Messages::TrackMessageCode code) const {
    // Hosts know the effect as track 0, wherever it stands in the list.
    Messages::DispatchTrackMessage(Receiver(), {code, code == TRACKMSG_STATE_CHANGE ? kStart : active_, 0});
}

}  // namespace Tracking

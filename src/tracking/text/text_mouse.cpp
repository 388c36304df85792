// The mouse on a text track: on the text that is being edited it moves the caret, elsewhere the box.

#include <cmath>

#include "platform/input.h"
#include "tracking/text/text_block.h"
#include "tracking/text/text_track.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

bool IsResizeHandle(int point) {
    return IsCorner(point) || IsEdgeMiddle(point);
}

PointXY WholeUnits(PointXY point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

int CTrackObjectText::HitTest(POINT position) {
    // Handles are tried before the inside of the box, so one wins where they overlap. Any other
    // point found counts only as part of the box.
    const int point = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    if (IsResizeHandle(point)) return point;
    return ContainsInclusive(GetScreenBounds(kTopLeft, kLeftMiddle), position) ? kBoxCenter : kNoPoint;
}

TrackCursor CTrackObjectText::GetCursor(POINT position) {
    TrackCursor cursor = CursorFor(ActivePoint(position));
    if (cursor == kHandleCursor && !ShowsHandles()) cursor = {};
    // Off the text, or when not editing, there is no position and the cursor stays as it was.
    // During a drag by a handle or the box it also stays, even over the text.
    if (!draggingHandle_ && CharIndexFromPoint(position)) cursor.kind = TrackCursorKind::kIBeam;
    return cursor;
}

TrackCursor CTrackObjectText::CursorFor(int point) const {
    if (point == kNoPoint) return {};
    // Ctrl shows the move cursor on a handle because DragTo then moves the whole box.
    return point == kBoxCenter || Platform::IsKeyDown(VK_CONTROL) ? kMoveCursor : kHandleCursor;
}

void CTrackObjectText::OnDoubleClick(POINT cursor) {
    if (options_.blockEditing) return;
    if (editing_) {
        editor_.SelectWordAtCaret();
        // Unless the editor is still selecting, this leaves the word selected and only notifies.
        OnMouseMove(cursor);
        return;
    }
    LayoutText();
    editor_.Deselect();
    // CharIndexFromPoint finds nothing until this is set, so the press below could not place the
    // caret without it. It needs the lines from LayoutText as well.
    editing_ = true;
    NotifyText(TRACKMSG_TEXT_EDIT_BEGIN);
    OnLButtonDown(cursor);
}

bool CTrackObjectText::OnLButtonDown(POINT cursor) {
    if (const auto position = CharIndexFromPoint(cursor)) {
        editor_.SelectTo(*position);
        // SelectTo has moved the caret and the end. With Shift the old anchor stays and the
        // selection grows to the click; without it the anchor joins the caret.
        if (!Platform::IsKeyDown(VK_SHIFT)) editor_.Deselect();
        editor_.StartSelecting();
        draggingHandle_ = false;
        NotifyDrag(TRACKMSG_STATE_CHANGE);
        return true;
    }

    const int point = HitTest(cursor);
    if (point == kNoPoint) return false;
    if (point == LastIndex()) {
        // DragTo shifts the box by the distance from the current point to the cursor, so starting
        // with the point under the cursor avoids a jump.
        Point(point).MoveTo(ScreenToWorld(cursor));
    } else {
        draggingHandle_ = true;
    }
    // Hosts hear of a press on a blocked handle too.
    BeginDrag(IsResizeHandle(point) && !CanGrabHandles() ? kNoPoint : point);
    return true;
}

bool CTrackObjectText::OnMouseMove(POINT cursor) {
    // A drag that began on a handle or the box ignores the text it passes over, or it would turn
    // into a selection halfway.
    if (const auto position = draggingHandle_ ? std::nullopt : CharIndexFromPoint(cursor)) {
        if (editor_.IsSelecting() && !Platform::IsKeyDown(VK_SHIFT)) editor_.SelectTo(*position);
        NotifyDrag(TRACKMSG_STATE_CHANGE);
        return false;
    }
    return IsDragging() && DragTo(ScreenToWorld(cursor));
}

bool CTrackObjectText::OnLButtonUp(POINT cursor) {
    growing_ = false;
    // With Shift held the selecting goes on after the button is released, and OnKeyUp ends it.
    if (editor_.IsSelecting() && !Platform::IsKeyDown(VK_SHIFT)) {
        if (const auto position = CharIndexFromPoint(cursor)) editor_.SelectTo(*position);
        editor_.StopSelecting();
    }
    if (!IsDragging()) return false;
    draggingHandle_ = false;
    return EndDrag();
}

bool CTrackObjectText::DragTo(PointXY position) {
    const int handle = growing_ && !autoSize_ ? kBottomRight : CurrentPoint();
    if (handle == kBoxCenter || Platform::IsKeyDownOrTapped(VK_CONTROL)) {
        // The current point lands on the cursor, and the rest of the box moves by the same amount.
        Offset(position - Point(CurrentPoint()));
        NotifyDrag(TRACKMSG_TRACK_MOVE);
    } else {
        SetBoxHandles(*this, DragBoxPoint(CornerBox(*this), handle, position));
        // A new width can move the line breaks.
        LayoutText();
        NotifyDrag(TRACKMSG_SHAPE_EDIT);
    }
    return true;
}

std::optional<TextPosition> CTrackObjectText::CharIndexFromPoint(POINT cursor) const {
    if (!editing_ || lines_.empty()) return std::nullopt;
    const TurnedBox frame = ImageFrame();
    const DoubleRect& box = frame.box;
    PointXY point = WholeUnits(ScreenToWorld(cursor));
    // Turning the point back by the angle lets the rest work as if the box were upright.
    if (!frame.IsUpright()) point = WholeUnits(RotatePoint(point, frame.pivot, -frame.angle));

    const TurnedBox shown = WindowFrame();
    // The point is rescaled from one frame to the other: 50 from the left of a box 200 wide
    // becomes 100 in one 400 wide.
    return CTextBlock(lines_, style_, shown, zoom_)
        .PositionAt({(point.x - box.left) * shown.box.Width() / box.Width(),
                     (point.y - box.top) * shown.box.Height() / box.Height()});
}

}  // namespace Tracking

#include "tracking/track_object.h"

#include "platform/input.h"
#include "platform/scope_exit.h"
#include "tracking/track_painter.h"

namespace Tracking {

bool IExternalBounding::BreaksLimits(const DoubleRect& box) const {
    const double halfWidth = box.Width() * 0.5;
    const double halfHeight = box.Height() * 0.5;
    return (maximum_.enabled && (halfWidth >= maximum_.width || halfHeight >= maximum_.height)) ||
           (minimum_.enabled && (halfWidth <= minimum_.width || halfHeight <= minimum_.height));
}

bool CTrackObject::Draw(CTrackPainter& painter, const ViewMapping& mapping) {
    mapping_ = mapping;
    if (Count() == 0) return false;
    MapPointsToScreen(mapping);
    painter.SelectShapeStyle();
    DrawShape(painter);
    painter.SelectHandleStyle();
    DrawHandles(painter);
    return true;
}

void CTrackObject::OnMessage(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    RouteMouseMessage(message, lParam);
}

void CTrackObject::DrawShape(CTrackPainter& painter) {
    switch (type_) {
        case TRACKTYPE_LINE: return painter.DrawLine(*this);
        case TRACKTYPE_ELLIPSE: return painter.DrawEllipse(*this);
        case TRACKTYPE_RECTANGLE:
        case TRACKTYPE_RECTANGLE_FIXED_SIZE:
        case TRACKTYPE_RECTANGLE_FIXED_ASPECT: return painter.DrawRectangle(*this);
        case TRACKTYPE_POLYLINE: return painter.DrawPolyline(*this);
        case TRACKTYPE_POLYGON: return painter.DrawPolygon(*this);
        case TRACKTYPE_PIE: return painter.DrawPie(*this);
        case TRACKTYPE_SECTOR: return painter.DrawSector(*this);
        case TRACKTYPE_SIMPLE_SECTOR: return painter.DrawSimpleSector(*this);
        case TRACKTYPE_SIMPLE_PIE: return painter.DrawSimplePie(*this);
        case TRACKTYPE_ELLIPSE_IN_RECTANGLE:
        case TRACKTYPE_CIRCLE: return painter.DrawEllipseInRectangle(*this);
        default: return;
    }
}

void CTrackObject::DrawHandles(CTrackPainter& painter) {
    painter.DrawHandleSquares(*this, Count());
}

PointXY CTrackObject::ScreenToWorld(POINT position) const {
    return {mapping_.ScreenToWorldX(position.x), mapping_.ScreenToWorldY(position.y)};
}

void CTrackObject::RouteMouseMessage(UINT message, LPARAM lParam) {
    const POINT cursor = Platform::PointOfMessage(lParam);
    switch (message) {
        case WM_LBUTTONDOWN: OnLButtonDown(cursor); break;
        case WM_LBUTTONUP: OnLButtonUp(cursor); break;
        case WM_RBUTTONDOWN: OnRButtonDown(cursor); break;
        case WM_RBUTTONUP: OnRButtonUp(cursor); break;
        case WM_MOUSEMOVE: OnMouseMove(cursor); break;
        default: break;
    }
}

int CTrackObject::ActivePoint(POINT position) {
    return HeldPoint() != kNoPoint ? HeldPoint() : HitTest(position);
}

void CTrackObject::BeginDrag(int index) {
    SetCurrentPoint(index);
    NotifyDrag(TRACKMSG_POINT_GRAB);
}

bool CTrackObject::EndDrag(Report report) {
    if (!IsDragging()) return false;
    // The drag ends before it is reported: a host that shows a dialog in its handler lets more mouse moves
    // in, and those must not edit on. The handler can still ask what it was that the user dragged.
    const auto dropping = Platform::ScopedValue(droppedPoint_, CurrentPoint());
    SetCurrentPoint(kNoPoint);
    if (!silent_ || report == Report::kEvenIfSilent) Notify(TRACKMSG_DRAG_END, droppedPoint_);
    return true;
}

bool CTrackObject::Notify(Messages::TrackMessageCode code, int pointIndex) const {
    return Messages::DispatchTrackMessage(receiver_, {code, pointIndex, id_});
}

void CTrackObject::NotifyDrag(Messages::TrackMessageCode code) const {
    if (!silent_) Notify(code, CurrentPoint());
}

}  // namespace Tracking

/*
 * Resizes the rectangle by its handles, rebuilding all of them from the dragged box.
 */
#include "tracking/shapes/rectangle.h"

#include "tracking/upright_box.h"

namespace Tracking {

void CTrackObjectRectangle::Init(const DoubleRect& box) {
    Assign(BoxPoints(box));
}

bool CTrackObjectRectangle::OnLButtonDown(POINT cursor) {
    RememberGrab(cursor);  // even for a press that misses
    return CTrackObjectBox::OnLButtonDown(cursor);
}

void CTrackObjectRectangle::Edit(PointXY position) {
    SetBoxHandles(*this, DragBoxPoint(CornerBox(*this), CurrentPoint(), position));
    SnapToGrid(SnapMode::kEdit);
    // Comes last because the snap may shift the corners that give the centre.
    CenterBodyPoint();
}

}  // namespace Tracking

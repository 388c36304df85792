#include "tracking/shapes/rectangle_fixed.h"

#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr int kBody = kBottomLeft + 1;

}  // namespace

void CTrackObjectRectangleFixedSize::Init(const DoubleRect& box) {
    LayOut(box, kBody);
}

bool CTrackObjectRectangleFixedSize::OnLButtonDown(POINT cursor) {
    CTrackObjectBox::OnLButtonDown(cursor);
    return false;  // even after a grab: a curve that holds this track goes on to use the press itself
}

bool CTrackObjectRectangleFixedSize::OnMouseMove(POINT cursor) {
    if (!IsDragging()) return false;
    CarryByCurrentPoint(ScreenToWorld(cursor));
    NotifyDrag(TRACKMSG_SHAPE_EDIT);
    return true;
}

void CTrackObjectRectangleFixedAspect::Init(const DoubleRect& box) {
    LayOut(box, kBody);
    model_ = box;
}

bool CTrackObjectRectangleFixedAspect::OnLButtonDown(POINT cursor) {
    // From the last: a box too small to tell its points apart is moved, not scaled.
    return Grab(FindScreenPoint(cursor, kGrabTolerance, SearchOrder::kFromLast)) ||
           CTrackObjectBox::OnLButtonDown(cursor);
}

bool CTrackObjectRectangleFixedAspect::IsOutOfBounds() const {
    return BreaksLimits(CornerBox(*this));
}

void CTrackObjectRectangleFixedAspect::Edit(PointXY position) {
    const PointXY center = CornerBox(*this).Center();
    EditWithinLimits([&] {
        SetCorners(*this, SimilarBox(model_, center, PointDistance(center, position)));
        Point(kBody).MoveTo(center);
    });
}

}  // namespace Tracking

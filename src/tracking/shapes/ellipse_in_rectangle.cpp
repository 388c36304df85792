#include "tracking/shapes/ellipse_in_rectangle.h"

#include "tracking/point_layouts.h"
#include "tracking/shapes/oval.h"
#include "tracking/upright_box.h"

namespace Tracking {

void CTrackObjectFramedEllipse::Init(const DoubleRect& box) {
    LayOut(box, RoundPoint::kCenter);
}

void CTrackObjectEllipseInRectangle::Edit(PointXY position) {
    SetCorners(*this, DragBoxPoint(CornerBox(*this), CurrentPoint(), position));
    CenterBodyPoint();
    SnapToGrid(SnapMode::kEdit);
}

// The grid centres the circle on its body point, once it has snapped that.
void CTrackObjectCircle::Move(PointXY position) {
    if (CurrentPoint() == MovePoint()) {
        CarryByCurrentPoint(position);
        SnapToGrid(SnapMode::kMove);
    } else {
        if (GridSnap().IsEnabled()) CenterBodyPoint();
        CTrackObjectBox::Move(position);
    }
}

void CTrackObjectCircle::Edit(PointXY position) {
    Oval oval = Oval::In(CornerBox(*this)).ScaleAboutCenter(Point(CurrentPoint()), position);
    // A collapsed circle grows again, out to the cursor.
    for (double* radius : {&oval.radii.x, &oval.radii.y}) {
        if (*radius < kMinRadius) *radius = PointDistance(oval.center, position);
    }
    SetCorners(*this, oval.Box());
}

}  // namespace Tracking

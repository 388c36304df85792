#pragma once

#include "tracking/shapes/box_track.h"

namespace Tracking {

// An ellipse and its box, whose corners move freely.
class CTrackObjectEllipseInRectangle final : public CTrackObjectBox {
public:
    CTrackObjectEllipseInRectangle() : CTrackObjectBox(TRACKTYPE_ELLIPSE_IN_RECTANGLE) {}

    void Init(const DoubleRect& box);

private:
    void Edit(PointXY position) override;
};

// The same figure, scaled about its centre. It is round in host coordinates; in the image it need not be.
class CTrackObjectCircle final : public CTrackObjectBox {
public:
    CTrackObjectCircle() : CTrackObjectBox(TRACKTYPE_CIRCLE) {}

    void Init(const DoubleRect& box);

private:
    TrackCursorKind HandleCursor(int handle) const override { return DiagonalCursor(handle); }
    void Edit(PointXY position) override;
};

}  // namespace Tracking

#pragma once

#include "tracking/shapes/box_track.h"

namespace Tracking {

// An ellipse drawn inside its box. Its points are the corners, then RoundPoint.
class CTrackObjectFramedEllipse : public CTrackObjectBox {
public:
    void Init(const DoubleRect& box);

    bool KeepsCursorWhenMissed() const override { return true; }

protected:
    using CTrackObjectBox::CTrackObjectBox;
};

// Its corners move freely.
class CTrackObjectEllipseInRectangle final : public CTrackObjectFramedEllipse {
public:
    CTrackObjectEllipseInRectangle() : CTrackObjectFramedEllipse(TRACKTYPE_ELLIPSE_IN_RECTANGLE) {}

private:
    void Edit(PointXY position) override;
};

// Its corners scale it about its centre. It is round in host coordinates; in the image it need not be.
class CTrackObjectCircle final : public CTrackObjectFramedEllipse {
public:
    CTrackObjectCircle() : CTrackObjectFramedEllipse(TRACKTYPE_CIRCLE) {}

private:
    TrackCursorKind HandleCursor(int handle) const override { return DiagonalCursor(handle); }
    void Move(PointXY position) override;
    void Edit(PointXY position) override;
};

}  // namespace Tracking

#pragma once

#include "tracking/rotatable_frame.h"

namespace Tracking {

// The rectangle that turns by a stick and resizes along its own axes. It knows neither grid nor size limits.
class CTrackObjectRectangleRotatable : public CTrackObject {
public:
    CTrackObjectRectangleRotatable() : CTrackObject(TRACKTYPE_RECTANGLE_ROTATABLE) {}

    // Both angles are radians.
    void Init(const DoubleRect& box, double angle, double stickAngle) { frame_.Init(box, angle, stickAngle); }

    double StickAngle() const { return frame_.StickAngle(); }

    int HitTest(POINT position) override { return frame_.HitTest(position, ScreenToWorld(position)); }
    TrackCursor GetCursor(POINT position) override { return frame_.CursorFor(ActivePoint(position)); }

    bool OnLButtonDown(POINT cursor) override;
    bool OnMouseMove(POINT cursor) override;
    bool OnLButtonUp(POINT cursor) override;

protected:
    void DrawShape(CTrackPainter& painter) override { frame_.DrawShape(painter); }
    void DrawHandles(CTrackPainter& painter) override { frame_.DrawHandles(painter); }

    CRotatableFrame frame_{*this};
};

}  // namespace Tracking

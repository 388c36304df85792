#pragma once

#include <optional>

#include "tracking/rotatable_frame.h"

namespace Tracking {

// The frame around a curve, by which the user moves, scales and turns it. It reports its grab and its
// release, always as track 0; what happens in between is for the curve to follow and to report.
class CTrackExternal final : public CTrackObject {
public:
    // Where the frame stands, and how large it is along its own axes.
    struct Placement {
        PointXY center;
        double width;
        double height;
        double angle;
    };

    // What one mouse move has done to the frame.
    struct Step {
        FrameDrag kind;
        Placement before;
        Placement after;
        double turn = 0;
    };

    CTrackExternal();

    // Upright, whatever it was before. Ends any drag.
    void Init(const DoubleRect& box);

    int HitTest(POINT position) override;
    TrackCursor GetCursor(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;
    bool OnLButtonUp(POINT cursor) override;

    // Nothing while no point is grabbed.
    std::optional<Step> DragTo(POINT cursor);

private:
    void DrawShape(CTrackPainter& painter) override { frame_.DrawShape(painter); }
    void DrawHandles(CTrackPainter& painter) override { frame_.DrawHandles(painter); }

    Placement GetPlacement() const;

    CRotatableFrame frame_{*this};
};

}  // namespace Tracking

#pragma once

#include <algorithm>
#include <vector>

#include "tracking/shapes/shape_track.h"

namespace Tracking {

// A track that fills a box. Its last point stands for the body and is not drawn.
class CTrackObjectBox : public CTrackObjectShape {
public:
    int HitTest(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;

protected:
    using CTrackObjectShape::CTrackObjectShape;

    // Replaces the points by the four corners of the box and, after them, points on its centre.
    void LayOut(const DoubleRect& box, int lastIndex);

    void DrawHandles(CTrackPainter& painter) override;
    int MovePoint() const override { return LastIndex(); }
    // Snaps, when the grid is on.
    void Move(PointXY position) override;

    bool IsOnBody(POINT position) const { return ContainsInclusive(GetScreenBounds(), position); }
    void RememberGrab(POINT cursor);
    void CenterBodyPoint();

    // Runs the edit, and takes all of it back when it leaves the track out of bounds.
    template <typename Change>
    void EditWithinLimits(Change change) {
        const std::vector before(Points().begin(), Points().end());
        change();
        if (IsOutOfBounds()) std::copy(before.begin(), before.end(), Points().begin());
    }

private:
    PointXY grabOffset_;  // from the top-left corner to the last press
};

// The sizing arrow that runs along the diagonal of the corner.
TrackCursorKind DiagonalCursor(int corner);

}  // namespace Tracking

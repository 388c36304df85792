#pragma once

#include "tracking/track_points.h"

namespace Tracking {

// One frame of a pan-and-zoom effect: the four corners of BoxPoint and a point that stands for the inside.
class PanZoomFrame : public CTrackPoints {
public:
    static constexpr int kBody = 4;

    // False for a box too small to edit. The box is not normalised.
    bool Init(const DoubleRect& box);

    // A corner, kBody or kNoPoint.
    int HitTestFrame(POINT position) const;

    // Goes no further out of the image than it already is.
    void Move(PointXY distance, SIZE image);

    // Keeps the proportions that Init gave it. False when the position is refused.
    bool Resize(int corner, PointXY position, SIZE image);

private:
    double ratio_ = 1;  // width over height
};

}  // namespace Tracking

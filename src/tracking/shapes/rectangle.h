#pragma once

#include "tracking/shapes/box_track.h"

namespace Tracking {

// The free axis-parallel rectangle, with the nine points of BoxPoint. It may be dragged inside out.
class CTrackObjectRectangle final : public CTrackObjectBox {
public:
    CTrackObjectRectangle() : CTrackObjectBox(TRACKTYPE_RECTANGLE) {}

    void Init(const DoubleRect& box);

    bool OnLButtonDown(POINT cursor) override;

private:
    void Edit(PointXY position) override;
};

}  // namespace Tracking

#pragma once

#include "tracking/geometry.h"

namespace Tracking {

// Which rectangle of the image a rectangle of the window shows.
struct ViewMapping {
    RECT screen{};
    DoubleRect image;

    // Whether both rectangles have a finite extent to divide by.
    bool IsUsable() const;

    POINT ToScreen(PointXY point) const;

    // One to one while the window rectangle is empty, as it is before a track's first draw.
    double ScreenToWorldX(int x) const;
    double ScreenToWorldY(int y) const;
};

}  // namespace Tracking

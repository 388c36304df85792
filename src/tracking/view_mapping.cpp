/*
 * Maps between a window rectangle and the part of the image it shows, scaling each axis on its
 * own.
 */
#include "tracking/view_mapping.h"

#include <cmath>

namespace Tracking {

bool ViewMapping::IsUsable() const {
    // A zero, subnormal, infinite or NaN image extent fails here; ToScreen divides by these
    // extents without a check of its own.
    return screen.left != screen.right && screen.top != screen.bottom && std::isnormal(image.Width()) &&
           std::isnormal(image.Height());
}

POINT ViewMapping::ToScreen(PointXY point) const {
    const double scaleX = (screen.right - screen.left) / image.Width();
    const double scaleY = (screen.bottom - screen.top) / image.Height();
    return {ToScreenCoordinate(screen.left + 0.5 + (point.x - image.left) * scaleX),
            ToScreenCoordinate(screen.top + 0.5 + (point.y - image.top) * scaleY)};
}

double ViewMapping::ScreenToWorldX(int x) const {
    if (screen.left == screen.right) return x;
    // With the window from 100 to 300 showing 0 to 400, x = 150 gives 50 * 400 / 200 = 100.
    return image.left + (x - screen.left) * image.Width() / (screen.right - screen.left);
}

double ViewMapping::ScreenToWorldY(int y) const {
    if (screen.top == screen.bottom) return y;
    return image.top + (y - screen.top) * image.Height() / (screen.bottom - screen.top);
}

}  // namespace Tracking

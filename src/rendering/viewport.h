#pragma once

#include "tracking/view_mapping.h"

namespace ImageRendering {

// Which part of the image the control's window shows.
struct Viewport {
    Tracking::PointXY center;  // the image point in the middle of the window
    double zoom = 1;           // window pixels to an image pixel

    friend bool operator==(const Viewport&, const Viewport&) = default;

    Tracking::PointXY ToWindow(Tracking::PointXY point, SIZE window) const {
        return {point.x * zoom + window.cx * 0.5 - zoom * center.x,
                point.y * zoom + window.cy * 0.5 - zoom * center.y};
    }

    Tracking::PointXY ToImage(Tracking::PointXY point, SIZE window) const {
        return {(point.x - window.cx * 0.5 + center.x * zoom) / zoom,
                (point.y - window.cy * 0.5 + center.y * zoom) / zoom};
    }

    // The image rectangle that tracks, mouse events and the screenshot go by. It is one window pixel wider
    // and higher than the window, and hosts' coordinates depend on that.
    Tracking::DoubleRect ImageRect(SIZE window) const {
        return Tracking::DoubleRect::Around(center, (window.cx + 1) * 0.5 / zoom,
                                            (window.cy + 1) * 0.5 / zoom);
    }
};

}  // namespace ImageRendering

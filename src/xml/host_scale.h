#pragma once

#include "tracking/track_object.h"

// Converts between host coordinates, the pixels of the host's frame, and image coordinates, those of the
// same frame resampled to square pixels. Its factories make tracks from geometry in host coordinates.
struct HostScale {
    using PointXY = Tracking::PointXY;
    using DoubleRect = Tracking::DoubleRect;
    using TrackPtr = Tracking::TrackPtr;

    double aspect = 0;  // the frame's display aspect; without one, nothing is converted
    SIZE host{};
    SIZE image{};

    double ToImageX(double x) const { return Convert(x, host.cx, image.cx); }
    double ToImageY(double y) const { return Convert(y, host.cy, image.cy); }
    PointXY ToImage(PointXY point) const { return {ToImageX(point.x), ToImageY(point.y)}; }
    DoubleRect ToImage(const DoubleRect& box) const;

    double ToHostX(double x) const { return Convert(x, image.cx, host.cx); }
    double ToHostY(double y) const { return Convert(y, image.cy, host.cy); }
    PointXY ToHost(PointXY point) const { return {ToHostX(point.x), ToHostY(point.y)}; }
    DoubleRect ToHost(const DoubleRect& box) const;

    bool HasAspect() const { return aspect >= 0.001; }

    // shape_factories.cpp
    TrackPtr CreateRectangleTrack(const DoubleRect& box) const;

private:
    double Convert(double value, LONG from, LONG to) const;
};

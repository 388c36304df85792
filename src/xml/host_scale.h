#pragma once

#include <string_view>
#include <vector>

#include "tracking/text/text_style.h"
#include "tracking/track_geometry.h"
#include "tracking/track_object.h"

// Converts between host coordinates, the pixels of the host's frame, and image coordinates, those of the
// same frame resampled to square pixels. Its factories make tracks from geometry in host coordinates.
struct HostScale {
    using PointXY = Tracking::PointXY;
    using DoubleRect = Tracking::DoubleRect;
    using ArcAngles = Tracking::ArcAngles;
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

    // From pairs of host coordinates to image points. A last number without a partner is dropped.
    std::vector<PointXY> ParsePointList(std::wstring_view text) const;

    bool HasAspect() const { return aspect >= 0.001; }

    // shape_factories.cpp
    TrackPtr CreatePointTrack(PointXY point) const;
    TrackPtr CreateLineTrack(PointXY start, PointXY end) const;
    TrackPtr CreateEllipseTrack(const DoubleRect& box) const;
    TrackPtr CreateRectangleTrack(const DoubleRect& box) const;
    TrackPtr CreateRectangleFixedSizeTrack(const DoubleRect& box) const;
    TrackPtr CreateRectangleFixedAspectTrack(const DoubleRect& box) const;
    TrackPtr CreateEllipseInRectangleTrack(const DoubleRect& box) const;
    TrackPtr CreateCircleTrack(PointXY center, double radius) const;
    // The angles are not converted: they are directions in the image.
    TrackPtr CreatePieTrack(const DoubleRect& box, ArcAngles angles) const;
    TrackPtr CreateSectorTrack(const DoubleRect& box, ArcAngles angles, double ratio) const;
    TrackPtr CreatePieSimpleTrack(PointXY center, double radius, ArcAngles angles) const;
    TrackPtr CreateSectorSimpleTrack(PointXY center, double radius, double innerRadius,
                                     ArcAngles angles) const;
    // The stick angle of these two is in radians, for hosts as well.
    TrackPtr CreateRectangleRotatableTrack(const DoubleRect& box, double degrees, double stickAngle) const;
    TrackPtr CreateRectangleRotatableFixedAspectTrack(const DoubleRect& box, double degrees,
                                                      double stickAngle, int noResize = 0,
                                                      int sizesMode = 0) const;
    // These three take image coordinates.
    static TrackPtr CreatePolylineTrack(std::span<const PointXY> points);
    static TrackPtr CreatePolygonTrack(std::span<const PointXY> points);
    static TrackPtr CreateTrajectoryPolylineTrack(std::span<const PointXY> points);

    // text_factories.cpp. Both angles are degrees.
    TrackPtr CreateTextTrack(const DoubleRect& box, std::wstring_view text, const Tracking::TextStyle& style,
                             const Tracking::TextOptions& options = {}) const;
    TrackPtr CreateTextRotatableTrack(const DoubleRect& box, double angle, double stickAngle,
                                      std::wstring_view text, const Tracking::TextStyle& style,
                                      const Tracking::TextOptions& options = {}) const;

    // curve_factories.cpp
    static TrackPtr CreateCubicBezierCurveTrack(std::span<const PointXY> imagePoints, TrackPtr innerTrack,
                                                double innerFactor);
    TrackPtr CreateKenBurnsTrack(const DoubleRect& start, const DoubleRect& end) const;

private:
    double Convert(double value, LONG from, LONG to) const;
};

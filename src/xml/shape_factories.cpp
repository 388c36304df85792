/*
 * Creates the shape tracks from geometry in host coordinates. Most functions convert their points
 * or box with ToImage and pass the result to MakeTrack, which fills a new track through its Init.
 * The three path functions take points that are already in image coordinates and go through
 * MakePath and SetPoints instead. Angles and ratios are never scaled with the box.
 */
#include <cmath>

#include "tracking/shapes/ellipse.h"
#include "tracking/shapes/ellipse_in_rectangle.h"
#include "tracking/shapes/line.h"
#include "tracking/shapes/pie.h"
#include "tracking/shapes/points.h"
#include "tracking/shapes/polyline.h"
#include "tracking/shapes/rectangle.h"
#include "tracking/shapes/rectangle_fixed.h"
#include "tracking/shapes/rectangle_rotatable.h"
#include "tracking/shapes/rectangle_rotatable_fixed_aspect.h"
#include "tracking/shapes/sector.h"
#include "tracking/shapes/simple_slices.h"
#include "xml/host_scale.h"

using namespace Tracking;

namespace {

// Returns the concrete type rather than TrackPtr, so that a caller can go on setting up the track
// before handing it out.
template <typename Track, typename... Arguments>
std::unique_ptr<Track> MakeTrack(const Arguments&... arguments) {
    auto track = std::make_unique<Track>();
    track->Init(arguments...);
    return track;
}

// For the tracks that take a whole list of points through SetPoints instead of fixed arguments
// through Init.
template <typename Track>
TrackPtr MakePath(std::span<const PointXY> points) {
    auto track = std::make_unique<Track>();
    track->SetPoints(points);
    return track;
}

// The radius is half the side, so a radius of 90 gives a square of 180.
DoubleRect Square(PointXY center, double radius) {
    return DoubleRect::Around(center, radius, radius);
}

}  // namespace

TrackPtr HostScale::CreatePointTrack(PointXY point) const {
    return MakeTrack<CTrackObjectPoints>(ToImage(point));
}

TrackPtr HostScale::CreateLineTrack(PointXY start, PointXY end) const {
    return MakeTrack<CTrackObjectLine>(ToImage(start), ToImage(end));
}

TrackPtr HostScale::CreateEllipseTrack(const DoubleRect& box) const {
    return MakeTrack<CTrackObjectEllipse>(ToImage(box));
}

TrackPtr HostScale::CreateRectangleTrack(const DoubleRect& box) const {
    return MakeTrack<CTrackObjectRectangle>(ToImage(box));
}

TrackPtr HostScale::CreateRectangleFixedSizeTrack(const DoubleRect& box) const {
    return MakeTrack<CTrackObjectRectangleFixedSize>(ToImage(box));
}

TrackPtr HostScale::CreateRectangleFixedAspectTrack(const DoubleRect& box) const {
    return MakeTrack<CTrackObjectRectangleFixedAspect>(ToImage(box));
}

TrackPtr HostScale::CreateEllipseInRectangleTrack(const DoubleRect& box) const {
    return MakeTrack<CTrackObjectEllipseInRectangle>(ToImage(box));
}

TrackPtr HostScale::CreateCircleTrack(PointXY center, double radius) const {
    // The square is built in host coordinates and converted afterwards, each axis by its own
    // ratio. With a host of 720 by 576, an image of 768 by 576 and an aspect set, a radius of 90
    // gives a box of 192 by 180.
    return MakeTrack<CTrackObjectCircle>(ToImage(Square(center, radius)));
}

TrackPtr HostScale::CreatePieTrack(const DoubleRect& box, ArcAngles angles) const {
    return MakeTrack<CTrackObjectPie>(ToImage(box), angles);
}

TrackPtr HostScale::CreateSectorTrack(const DoubleRect& box, ArcAngles angles, double ratio) const {
    // The ratio has no unit, so it holds in the image just as in the host.
    return MakeTrack<CTrackObjectSector>(ToImage(box), angles, ratio);
}

TrackPtr HostScale::CreatePieSimpleTrack(PointXY center, double radius, ArcAngles angles) const {
    return MakeTrack<CTrackObjectPieSimple>(ToImage(Square(center, radius)), angles);
}

TrackPtr HostScale::CreateSectorSimpleTrack(PointXY center, double radius, double innerRadius,
                                            ArcAngles angles) const {
    // Taken before the conversion, from two lengths in the same unit: 20 / 80 gives 0.25. A zero
    // radius makes this infinite or NaN, and 1 is used instead, as if both radii were equal.
    const double ratio = innerRadius / radius;
    return MakeTrack<CTrackObjectSectorSimple>(ToImage(Square(center, radius)), angles,
                                               std::isfinite(ratio) ? ratio : 1);
}

TrackPtr HostScale::CreateRectangleRotatableTrack(const DoubleRect& box, double degrees,
                                                  double stickAngle) const {
    // Only the first angle is in degrees. The stick angle is already in radians and must not be
    // converted again.
    return MakeTrack<CTrackObjectRectangleRotatable>(ToImage(box), ToRadians(degrees), stickAngle);
}

TrackPtr HostScale::CreateRectangleRotatableFixedAspectTrack(const DoubleRect& box, double degrees,
                                                             double stickAngle, int noResize,
                                                             int sizesMode) const {
    auto track =
        MakeTrack<CTrackObjectRectangleRotatableFixedAspect>(ToImage(box), ToRadians(degrees), stickAngle);
    // Both settings are made after Init, on the concrete type; the conversion to TrackPtr happens
    // at the return.
    track->SetNoResize(noResize);
    track->SetSizesMode(sizesMode);
    return track;
}

// Static because nothing is scaled. Host points must first go through ToImage or ParsePointList.
TrackPtr HostScale::CreatePolylineTrack(std::span<const PointXY> points) {
    return MakePath<CTrackObjectPolyline>(points);
}

TrackPtr HostScale::CreatePolygonTrack(std::span<const PointXY> points) {
    return MakePath<CTrackObjectPolygon>(points);
}

// An empty list is not caught here but handed on to SetPoints, whereas CreateCubicBezierCurveTrack
// answers one with null.
TrackPtr HostScale::CreateTrajectoryPolylineTrack(std::span<const PointXY> points) {
    return MakePath<CTrackObjectTrajectoryPolyline>(points);
}

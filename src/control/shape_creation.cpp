#include <optional>
#include <vector>

#include "control/control.h"
#include "tracking/track_geometry.h"

using namespace Tracking;

namespace {

constexpr ULONG kMaxPoints = 126;

// The points of an array of doubles x0, y0, x1, y1, ... in image coordinates. Nothing for any other array.
std::optional<std::vector<PointXY>> ReadPointsArray(SAFEARRAY** array, const HostScale& scale) {
    ULONG count = 0;
    if (!array || !Platform::GetSafeArrayCounts(*array, VT_R8, sizeof(double), {&count, 1}) ||
        count % 2 != 0 || count / 2 > kMaxPoints) {
        return std::nullopt;
    }
    const std::span numbers(static_cast<const double*>((*array)->pvData), count);
    std::vector<PointXY> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back(scale.ToImage(PointXY{numbers[i], numbers[i + 1]}));
    }
    return points;
}

TrackPtr CreatePath(TrackPtr (&factory)(std::span<const PointXY>), SAFEARRAY** array,
                    const HostScale& scale) {
    const auto points = ReadPointsArray(array, scale);
    return points ? factory(*points) : nullptr;
}

// A host's angles are directions in its own coordinates, and a track's are directions in the image. Scaling
// the handles of a draft that was made with the former gives the latter.
ArcPoints ArcInImage(const TrackPtr& draft, const HostScale& scale) {
    return ArcPointsOf(*draft).Converted([&](PointXY point) { return scale.ToImage(point); });
}

// `create` makes the track for the angles that it is given.
template <typename Create>
TrackPtr CreateWithHostAngles(ArcAngles angles, const HostScale& scale, Create create) {
    return create(ArcInImage(create(angles), scale).Angles());
}

TrackPtr WithGridSnap(TrackPtr track, const CTrackGridSnap& gridSnap) {
    track->SetGridSnap(gridSnap);
    return track;
}

}  // namespace

STDMETHODIMP Scenara5::BeginTrackPoint(double x, double y) {
    return BeginTrack([&] { return Scale().CreatePointTrack({x, y}); });
}

STDMETHODIMP Scenara5::BeginTrackLine(double x1, double y1, double x2, double y2) {
    return BeginTrack([&] { return Scale().CreateLineTrack({x1, y1}, {x2, y2}); });
}

STDMETHODIMP Scenara5::BeginTrackEllipse(double left, double top, double right, double bottom) {
    return BeginTrack([&] { return Scale().CreateEllipseTrack({left, top, right, bottom}); });
}

STDMETHODIMP Scenara5::BeginTrackRectangle(double left, double top, double right, double bottom) {
    return BeginTrack([&] {
        return WithGridSnap(Scale().CreateRectangleTrack({left, top, right, bottom}), gridSnapTemplate_);
    });
}

STDMETHODIMP Scenara5::BeginTrackRectangleFixedSize(double left, double top, double width, double height) {
    return BeginTrack([&] {
        return Scale().CreateRectangleFixedSizeTrack({left, top, left + width, top + height});
    });
}

STDMETHODIMP Scenara5::BeginTrackRectangleFixedAspect(double left, double top, double width, double height) {
    return BeginTrack([&] {
        return Scale().CreateRectangleFixedAspectTrack({left, top, left + width, top + height});
    });
}

STDMETHODIMP Scenara5::BeginTrackPolyline(SAFEARRAY** points) {
    return BeginTrack([&] { return CreatePath(HostScale::CreatePolylineTrack, points, Scale()); });
}

STDMETHODIMP Scenara5::BeginTrackPolygon(SAFEARRAY** points) {
    return BeginTrack([&] { return CreatePath(HostScale::CreatePolygonTrack, points, Scale()); });
}

STDMETHODIMP Scenara5::BeginTrackTrajectoryPolyline(SAFEARRAY** points) {
    return BeginTrack([&] { return CreatePath(HostScale::CreateTrajectoryPolylineTrack, points, Scale()); });
}

STDMETHODIMP Scenara5::BeginTrackPie(double left, double top, double right, double bottom, double startAngle,
                                     double sweepAngle) {
    return BeginTrack([&] {
        return CreateWithHostAngles({startAngle, sweepAngle}, Scale(), [&](ArcAngles angles) {
            return Scale().CreatePieTrack({left, top, right, bottom}, angles);
        });
    });
}

STDMETHODIMP Scenara5::BeginTrackSector(double left, double top, double right, double bottom,
                                        double startAngle, double sweepAngle, double ratio) {
    return BeginTrack([&] {
        const DoubleRect box{left, top, right, bottom};
        const ArcPoints arc =
            ArcInImage(Scale().CreateSectorTrack(box, {startAngle, sweepAngle}, ratio), Scale());
        return Scale().CreateSectorTrack(box, arc.Angles(), arc.Ratio());
    });
}

STDMETHODIMP Scenara5::BeginTrackSimpleSector(double centerX, double centerY, double radius1, double radius2,
                                              double startAngle, double sweepAngle) {
    return BeginTrack([&] {
        return CreateWithHostAngles({startAngle, sweepAngle}, Scale(), [&](ArcAngles angles) {
            return Scale().CreateSectorSimpleTrack({centerX, centerY}, radius1, radius2, angles);
        });
    });
}

STDMETHODIMP Scenara5::BeginTrackSimplePie(double centerX, double centerY, double radius1, double startAngle,
                                           double sweepAngle) {
    return BeginTrack([&] {
        return CreateWithHostAngles({startAngle, sweepAngle}, Scale(), [&](ArcAngles angles) {
            return Scale().CreatePieSimpleTrack({centerX, centerY}, radius1, angles);
        });
    });
}

STDMETHODIMP Scenara5::BeginTrackEllipseInRectangle(double left, double top, double right, double bottom) {
    return BeginTrack([&] {
        return WithGridSnap(Scale().CreateEllipseInRectangleTrack({left, top, right, bottom}),
                            gridSnapTemplate_);
    });
}

STDMETHODIMP Scenara5::BeginTrackCircle(double centerX, double centerY, double radius) {
    return BeginTrack([&] { return Scale().CreateCircleTrack({centerX, centerY}, radius); });
}

STDMETHODIMP Scenara5::BeginTrackRectangleRotatable(double left, double top, double right, double bottom,
                                                    double angle, double stickAngle) {
    return BeginTrack([&] {
        return Scale().CreateRectangleRotatableTrack({left, top, right, bottom}, angle, stickAngle);
    });
}

STDMETHODIMP Scenara5::BeginTrackRectangleRotatableFixedAspect(double left, double top, double right,
                                                               double bottom, double angle,
                                                               double stickAngle) {
    return BeginTrack([&] {
        return Scale().CreateRectangleRotatableFixedAspectTrack({left, top, right, bottom}, angle,
                                                                stickAngle);
    });
}

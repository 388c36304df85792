/*
 * Reads plain geometry out of the points of a track: the turned box, the angles and ratio of an
 * arc, and the radii of round shapes. The track's type decides which point indices hold the
 * centre, the ends and the corners, and the small structs returned here then work out their values
 * without knowing the type. Angles in degrees go through Wrapped, so that noise near a full turn
 * reads as 0.
 */
#include "tracking/track_geometry.h"

#include <cmath>

#include "tracking/point_layouts.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr double kFullTurn = 360;

// Into [0, 360), from up to a turn below. Rounding noise must not decide between the two ends.
double Wrapped(double degrees) {
    // The remainder is the distance to the nearest full turn, so values just below 360, just above
    // it and around 0 all give 0.
    if (std::abs(std::remainder(degrees, kFullTurn)) <= kRoundingNoise) return 0;
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

}  // namespace

DoubleRect BoxOf(const CTrackPoints& points) {
    // These are the first and last of the four corner indices, so the bounds hold even if corners
    // have changed places.
    return points.GetWorldBounds(kTopLeft, kBottomLeft);
}

double TurnedBox::Degrees() const {
    const double degrees = Wrapped(ToDegrees(angle));
    // An unturned box answers 360 rather than 0, and one at -90 answers 270.
    return degrees == 0 ? kFullTurn : degrees;
}

TurnedBox TurnedBoxOf(const CTrackObject& track) {
    const bool fixedAspect = track.Type() == TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT;
    const int stick = fixedAspect ? int{AspectFramePoint::kStick} : FramePoint::kStick;
    const int pivot = fixedAspect ? int{AspectFramePoint::kPivot} : FramePoint::kPivot;
    // In an upright box the stick is straight above the pivot, at -90 degrees with y running down.
    // The quarter turn makes that 0.
    const double angle = VectorAngle(track.Point(pivot), track.Point(stick)) + kPi / 2;
    return {track.GetRotatedPairBounds(angle, kTopLeft, kBottomRight, pivot), track.Point(pivot), angle};
}

ArcAngles ArcPoints::Angles() const {
    const double startAngle = Wrapped(ToDegrees(VectorAngle(center, start)));
    const double endAngle = Wrapped(ToDegrees(VectorAngle(center, end)));
    // The second value is the sweep, not the end: from 350 to 10 the difference is -340, which
    // wraps to 20.
    return {startAngle, Wrapped(endAngle - startAngle)};
}

double ArcPoints::Ratio() const {
    return DistanceRatio(center, innerEnd, end);
}

ArcPoints ArcPointsOf(const CTrackObject& track) {
    const auto at = [&](int index) { return track.Point(index).World(); };
    switch (track.Type()) {
        case TRACKTYPE_SECTOR: {
            using namespace SectorPoint;
            return {BoxOf(track).Center(), at(kOuterStart), at(kOuterEnd), at(kInnerEnd)};
        }
        case TRACKTYPE_SIMPLE_SECTOR: {
            using namespace SimpleSectorPoint;
            return {at(kCenter), at(kOuterStart), at(kOuterEnd), at(kInnerEnd)};
        }
        case TRACKTYPE_SIMPLE_PIE: {
            using namespace SimplePiePoint;
            // A pie has no inner arc, so the centre stands in for its inner end.
            return {at(kCenter), at(kStart), at(kEnd), at(kCenter)};
        }
        default: {
            const PointXY center = BoxOf(track).Center();
            return {center, at(PiePoint::kStart), at(PiePoint::kEnd), center};
        }
    }
}

double RoundPoints::Radius() const {
    // Half the width is enough for a circle, and the absolute value allows for a corner on either
    // side.
    return std::abs(center.x - corner.x);
}

double RoundPoints::InnerRadius() const {
    return std::abs(center.x - innerCorner.x);
}

RoundPoints RoundPointsOf(const CTrackObject& track) {
    const auto at = [&](int index) { return track.Point(index).World(); };
    switch (track.Type()) {
        case TRACKTYPE_SIMPLE_SECTOR: {
            using namespace SimpleSectorPoint;
            return {at(kCenter), at(kOuterCorners), at(kInnerCorners)};
        }
        case TRACKTYPE_SIMPLE_PIE: {
            using namespace SimplePiePoint;
            return {at(kCenter), at(kCorners), at(kCenter)};
        }
        default: {
            const PointXY center = BoxOf(track).Center();
            // With the centre as the inner corner, InnerRadius is 0.
            return {center, at(kTopLeft), center};
        }
    }
}

}  // namespace Tracking

#pragma once

// A track's geometry in the terms that hosts use: boxes, centres and degrees instead of handles. Events
// and track XML both report it.

#include "tracking/track_object.h"

namespace Tracking {

// Half of the last of the six decimals that track XML writes. What lies closer than that to 0, or to a whole
// turn, is rounding noise.
inline constexpr double kRoundingNoise = 0.5e-6;

// The normalised bounds of the first four points.
DoubleRect BoxOf(const CTrackPoints& points);

// A rotatable track: the box as it would stand upright, turned by `angle` about `pivot`.
struct TurnedBox {
    DoubleRect box;
    PointXY pivot;
    double angle;  // radians; 0 with the stick straight above the pivot

    // A whole turn, as hosts hand it back, leaves a trace of rounding.
    bool IsUpright() const { return angle > -1e-9 && angle < 1e-9; }
    // In (0, 360]: hosts are told 360 for an upright box.
    double Degrees() const;
};

TurnedBox TurnedBoxOf(const CTrackObject& track);

// Degrees, both in [0, 360).
struct ArcAngles {
    double start;
    double sweep;
};

// A pie or a sector, simple or not.
struct ArcPoints {
    PointXY center;
    PointXY start;
    PointXY end;
    PointXY innerEnd;  // the centre, for a pie

    // The same arc in other units. Its angles change when x and y scale differently.
    template <typename Convert>
    ArcPoints Converted(Convert convert) const {
        return {convert(center), convert(start), convert(end), convert(innerEnd)};
    }

    ArcAngles Angles() const;
    // The inner radius over the outer one; 1 for an arc without size.
    double Ratio() const;
};

ArcPoints ArcPointsOf(const CTrackObject& track);

// A circle, a simple pie or a simple sector. Radii are measured along x, from the centre to a corner.
struct RoundPoints {
    PointXY center;
    PointXY corner;
    PointXY innerCorner;  // the centre, unless the track is a sector

    template <typename Convert>
    RoundPoints Converted(Convert convert) const {
        return {convert(center), convert(corner), convert(innerCorner)};
    }

    double Radius() const;
    double InnerRadius() const;
};

RoundPoints RoundPointsOf(const CTrackObject& track);

}  // namespace Tracking

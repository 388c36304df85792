#pragma once

#include "tracking/track_geometry.h"

namespace Tracking {

// What a pie or a sector is, apart from its outer ellipse. Radians, clockwise on the screen from +x.
struct Slice {
    double start = 0;
    double end = 0;
    double ratio = 0;  // the inner ellipse over the outer one

    // The sweep is not reduced: 360 degrees put the end a full turn after the start.
    static Slice Of(ArcAngles degrees, double ratio = 0) {
        return {ToRadians(degrees.start), ToRadians(degrees.start + degrees.sweep), ratio};
    }

    // As the points of the track tell it, with angles in -π..π.
    static Slice Of(const CTrackObject& track) {
        const ArcPoints arc = ArcPointsOf(track);
        const ArcAngles reported = arc.Angles();  // its zeros are exact
        const double start = reported.start == 0 ? 0 : VectorAngle(arc.center, arc.start);
        return {start, reported.sweep == 0 ? start : VectorAngle(arc.center, arc.end), arc.Ratio()};
    }

    Slice Wrapped() const { return {Wrap(start), Wrap(end), ratio}; }
    ArcAngles Degrees() const { return {ToDegrees(start), ToDegrees(Wrap(end - start))}; }

private:
    static double Wrap(double angle) { return angle < 0 ? angle + 2 * kPi : angle; }
};

}  // namespace Tracking

#pragma once

#include "support/track_rig.h"
#include "tracking/curves/bezier_curve.h"
#include "xml/host_scale.h"

namespace Testing {

using Points = std::vector<Tracking::PointXY>;

// An arch and then a trough, through the nodes (50, 150), (170, 150) and (290, 150). The top of the arch is
// (110, 90), the bottom of the trough (230, 210), and so the frame is (45, 85) to (295, 215).
inline const Points kWave{{50, 150}, {50, 70}, {170, 70}, {170, 150}, {170, 230}, {290, 230}, {290, 150}};

MATCHER(IsAtSamePlace, "") {
    return IsClose(std::get<0>(arg).x, std::get<1>(arg).x) && IsClose(std::get<0>(arg).y, std::get<1>(arg).y);
}

inline auto AreAt(const Points& expected) {
    return testing::Pointwise(IsAtSamePlace(), expected);
}

inline Points PointsOf(const Tracking::CTrackPoints& track) {
    return {track.Points().begin(), track.Points().end()};
}

// Shows the wave as track 5.
class CurveTest : public testing::Test {
protected:
    static constexpr int kId = 5;

    CurveTest() {
        curve.SetId(kId);
        Show(kWave);
    }

    void Show(const Points& points, Tracking::TrackPtr inner = nullptr, double innerFactor = 0) {
        curve.SetPoints(points, std::move(inner), innerFactor);
        curve.SetReceiver(&rig);
        rig.Redraw();
    }

    const Tracking::CTrackObject& ShowWithInner(Tracking::TrackPtr inner, double innerFactor = 0) {
        Show(kWave, std::move(inner), innerFactor);
        return *curve.GetInnerTrack();
    }

    static constexpr HostScale kUnscaled{};
    static constexpr Tracking::DoubleRect kInnerBox{0, 0, 60, 40};

    Tracking::CTrackCubicBezierCurve curve;
    TrackRig rig{curve};
};

}  // namespace Testing

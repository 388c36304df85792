/*
 * Makes a Bezier curve track from image points and a pan and zoom track from two host rectangles,
 * which are converted first.
 */
#include "tracking/curves/bezier_curve.h"
#include "tracking/curves/pan_zoom.h"
#include "xml/host_scale.h"

using namespace Tracking;

TrackPtr HostScale::CreateCubicBezierCurveTrack(std::span<const PointXY> imagePoints, TrackPtr innerTrack,
                                                double innerFactor) {
    // Callers must expect null here; the inner track they handed over is then destroyed.
    if (imagePoints.empty()) return nullptr;
    auto curve = std::make_unique<CTrackCubicBezierCurve>();
    curve->SetPoints(imagePoints, std::move(innerTrack), innerFactor);
    return curve;
}

TrackPtr HostScale::CreateKenBurnsTrack(const DoubleRect& start, const DoubleRect& end) const {
    auto effect = std::make_unique<CTrackEffectKenBurns>();
    effect->Init(ToImage(start), ToImage(end));
    return effect;
}

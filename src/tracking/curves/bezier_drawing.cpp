// Which painter draws which element of a curve, and in what order.

#include "tracking/curves/bezier_curve.h"
#include "tracking/track_painter.h"

namespace Tracking {
namespace {

// For a painter without the layer that would give a size.
constexpr int kHandleHalfSize = 3;
constexpr int kMarkerDiameter = 3;

// Calls `draw` with the layer, or with the painter itself where it has no such layer.
template <typename DrawElement>
void DrawWithLayer(CTrackPainter& painter, BezierPainterLayer layer, DrawElement draw) {
    CTrackPainter* own = painter.GetLayer(static_cast<size_t>(layer));
    if (!own) return draw(painter);
    const auto loan = own->Borrow(painter.DC());
    draw(*own);
}

}  // namespace

bool CTrackCubicBezierCurve::Draw(CTrackPainter& painter, const ViewMapping& mapping) {
    using enum BezierPainterLayer;
    SetMapping(mapping);
    if (Count() < kMinDrawnPoints) return false;
    MapPointsToScreen(mapping);

    DrawWithLayer(painter, kFrame, [&](CTrackPainter& layer) { frame_.Draw(layer, mapping); });
    DrawShape(painter);
    if (innerTrack_) {
        DrawWithLayer(painter, kInnerTrack, [&](CTrackPainter& layer) { innerTrack_->Draw(layer, mapping); });
    }
    DrawHandles(painter);
    DrawInnerFactorMarker(painter);
    return true;
}

void CTrackCubicBezierCurve::DrawShape(CTrackPainter& painter) {
    DrawWithLayer(painter, BezierPainterLayer::kCurve,
                  [&](CTrackPainter& layer) { layer.DrawBezierCurve(*this); });
}

void CTrackCubicBezierCurve::DrawHandles(CTrackPainter& painter) {
    DrawWithLayer(painter, BezierPainterLayer::kNodes, [&](CTrackPainter& layer) {
        if (&layer != &painter) return layer.DrawBezierNodes(*this, layer.points.width);
        painter.SelectHandleStyle();
        painter.DrawBezierNodesGdi(*this, kHandleHalfSize);
    });
}

void CTrackCubicBezierCurve::DrawInnerFactorMarker(CTrackPainter& painter) const {
    const auto [segment, t] = PositionAt(innerFactor_);
    if (!HasSegment(*this, segment)) return;
    const POINT center = Mapping().ToScreen(WorldSegment(*this, segment).GetPoint(t));
    DrawWithLayer(painter, BezierPainterLayer::kMarker, [&](CTrackPainter& layer) {
        layer.DrawMarker(center, &layer != &painter ? layer.points.width : kMarkerDiameter);
    });
}

}  // namespace Tracking

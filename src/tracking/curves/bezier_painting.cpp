// The painter's figures for a curve.

#include <algorithm>

#include "tracking/curves/bezier_segment.h"
#include "tracking/drawing.h"
#include "tracking/markers.h"
#include "tracking/track_painter.h"

namespace Tracking {
namespace {

constexpr int kArrowheadLength = 5;

DotStyle DotStyleOf(const PainterStyle& style, int diameter) {
    return {static_cast<Gdiplus::ARGB>(style.penColor), static_cast<Gdiplus::ARGB>(style.brushColor),
            static_cast<double>(LimitedPenWidth(diameter))};
}

// The last point gets no handle: the arrowhead is there.
template <typename DrawHandle>
void ForEachHandle(const CTrackPoints& curve, DrawHandle draw) {
    for (int node = 0; node < curve.LastIndex(); node += kPointsPerSegment) draw(curve.Point(node).Screen());
}

// Turns segments into one run of straight lines that is true where it can show, and never much larger than
// that. GDI+ would flatten all of a huge curve, and in floats that fail it at a sharp turn far from the
// origin.
class FlattenedCurve {
public:
    FlattenedCurve(PointXY start, const DoubleRect& visible)
        : visible_(visible), limit_(visible.Grown(kSlack)) {
        LineTo(start);
    }

    std::span<const Gdiplus::PointF> Points() const { return points_; }

    void Add(const CBezierSegment& segment) {
        const DoubleRect hull = segment.Hull();
        if (IsOutOfSight(hull) || (IsWithinLimit(hull) && IsFlat(segment))) return LineTo(segment.end);

        // This ends: each split makes the pieces smaller and flatter, and one smaller than the slack is
        // either out of sight or within the limit.
        const BezierSplitPoints split = segment.Split(0.5);
        Add({segment.start, split[0], split[1], split[2]});
        Add({split[2], split[3], split[4], segment.end});
    }

private:
    static constexpr double kSlack = 100;
    static constexpr double kFlatness = 0.25;

    static bool IsFlat(const CBezierSegment& segment) {
        const PointXY third = (segment.end - segment.start) / 3;
        return PointDistance(segment.startControl, segment.start + third) <= kFlatness &&
               PointDistance(segment.endControl, segment.end - third) <= kFlatness;
    }

    bool IsWithinLimit(const DoubleRect& box) const {
        return limit_.Contains({box.left, box.top}) && limit_.Contains({box.right, box.bottom});
    }

    bool IsOutOfSight(const DoubleRect& box) const {
        return box.right < visible_.left || box.left > visible_.right || box.bottom < visible_.top ||
               box.top > visible_.bottom;
    }

    // Pulling a point back to the limit leaves what is out of sight out of sight.
    void LineTo(PointXY point) {
        const Gdiplus::PointF next = ToPointF(
            {std::clamp(point.x, limit_.left, limit_.right), std::clamp(point.y, limit_.top, limit_.bottom)});
        const bool repeats = !points_.empty() && points_.back().X == next.X && points_.back().Y == next.Y;
        if (!repeats) points_.push_back(next);
    }

    const DoubleRect visible_;
    const DoubleRect limit_;
    std::vector<Gdiplus::PointF> points_;
};

}  // namespace

void CTrackPainter::DrawBezierCurve(const CTrackPoints& curve) const {
    RECT clip;
    if (!HasSegment(curve, 0) || !dc_ || GetClipBox(dc_, &clip) == ERROR) return;

    // No ink lies further from the path than the arrowhead's corners and their shadow.
    const int width = LimitedPenWidth(lines.width);
    const DoubleRect visible = ToDoubleRect(clip).Grown((kArrowheadLength + 1) * (std::abs(width) + 1));
    FlattenedCurve flat(ScreenSegment(curve, 0).start, visible);
    for (int segment = 0; segment < SegmentCount(curve); ++segment) flat.Add(ScreenSegment(curve, segment));
    if (flat.Points().size() < 2) return;

    Gdiplus::GraphicsPath path;
    path.AddLines(flat.Points().data(), static_cast<int>(flat.Points().size()));
    DrawShadowedArrow(dc_, path,
                      {.color = static_cast<Gdiplus::ARGB>(lines.penColor),
                       .shadow = static_cast<Gdiplus::ARGB>(lines.brushColor),
                       .width = static_cast<float>(width),
                       .headLength = kArrowheadLength});
}

void CTrackPainter::DrawBezierNodes(const CTrackPoints& curve, int diameter) const {
    if (!dc_) return;
    PlainGraphics graphics(dc_);
    ForEachHandle(curve, [&](POINT node) { DrawOutlinedDot(graphics, node, DotStyleOf(points, diameter)); });
}

void CTrackPainter::DrawBezierNodesGdi(const CTrackPoints& curve, int halfSize) const {
    if (dc_) ForEachHandle(curve, [&](POINT node) { DrawHandleSquare(dc_, node, halfSize); });
}

void CTrackPainter::DrawMarker(POINT center, int diameter) const {
    if (!dc_) return;
    PlainGraphics graphics(dc_);
    DrawOutlinedDot(graphics, center, DotStyleOf(points, diameter));
}

}  // namespace Tracking

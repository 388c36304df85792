#include "tracking/markers.h"

#include "tracking/drawing.h"

namespace Tracking {
namespace {

constexpr Gdiplus::ARGB kBlack = 0xFF000000;

Gdiplus::PointF ToPointF(PointXY point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void DrawOutlinedDot(Gdiplus::Graphics& graphics, POINT center, double diameter, Gdiplus::ARGB fill) {
    if (!IsWithinDrawingLimit(center)) return;
    const auto size = static_cast<float>(diameter);
    const Gdiplus::RectF box(ToPointF(ToPointXY(center) - PointXY{diameter / 2, diameter / 2}), {size, size});
    const Gdiplus::Pen outline(kBlack, 2);
    const Gdiplus::SolidBrush brush(fill);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.DrawEllipse(&outline, box);
    graphics.FillEllipse(&brush, box);
}

}  // namespace

void DrawRoundMarker(HDC dc, POINT center, double radius) {
    Gdiplus::Graphics graphics(dc);
    DrawOutlinedDot(graphics, center, 2 * radius, 0xFF00FF64);
}

void DrawEllipseDot(Gdiplus::Graphics& graphics, POINT center, double diameter) {
    DrawOutlinedDot(graphics, center, diameter, 0xFFFF6A00);
}

void DrawArrowPath(HDC dc, std::span<const POINT> points) {
    if (points.size() < 2) return;
    Gdiplus::GraphicsPath path;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto visible = ClipToDrawingLimit(ToPointXY(points[i - 1]), ToPointXY(points[i]));
        if (visible) path.AddLine(ToPointF(visible->first), ToPointF(visible->second));
    }

    // In pen widths.
    Gdiplus::GraphicsPath arrowhead;
    arrowhead.AddLine(0, -1, -2, -4);
    arrowhead.AddLine(-2, -4, 2, -4);
    arrowhead.AddLine(2, -4, 0, -1);
    const Gdiplus::CustomLineCap cap(&arrowhead, nullptr);

    Gdiplus::Pen line(0xFF00FF00, 3);
    Gdiplus::Pen shadow(kBlack, 3);
    line.SetStartCap(Gdiplus::LineCapRoundAnchor);
    for (Gdiplus::Pen* pen : {&line, &shadow}) {
        pen->SetCustomEndCap(&cap);
        pen->SetLineJoin(Gdiplus::LineJoinRound);
    }

    Gdiplus::Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.TranslateTransform(2, 2);
    graphics.DrawPath(&shadow, &path);
    graphics.ResetTransform();
    graphics.DrawPath(&line, &path);
}

}  // namespace Tracking

/*
 * Draws smooth dots and arrows with GDI+. The functions at the end choose colours and sizes and
 * pass them to DrawOutlinedDot or DrawShadowedArrow, which do the drawing. Those that receive a
 * device context wrap it in PlainGraphics, so an inverting raster operation is suspended
 * meanwhile; those that receive a Graphics use it as it is.
 */
#include "tracking/markers.h"

#include "tracking/drawing.h"

namespace Tracking {
namespace {

constexpr Gdiplus::ARGB kBlack = 0xFF000000;

}  // namespace

void DrawOutlinedDot(Gdiplus::Graphics& graphics, POINT center, const DotStyle& style) {
    if (!IsWithinDrawingLimit(center)) return;
    const auto size = static_cast<float>(style.diameter);
    const Gdiplus::RectF box(-size / 2, -size / 2, size, size);
    const Gdiplus::Pen outline(style.outline, 2);
    const Gdiplus::SolidBrush brush(style.fill);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);

    // Drawn about the origin: far from it, floats are too coarse for a small arc, and flattening one can
    // recurse until the stack ends.
    const auto [x, y] = ToPointXY(center);
    graphics.TranslateTransform(static_cast<float>(x), static_cast<float>(y));
    graphics.DrawEllipse(&outline, box);
    // The fill covers the inner half of the two-unit outline, so about one unit of it remains
    // visible around the dot.
    graphics.FillEllipse(&brush, box);
    // This sets the identity, not the former transform, so a caller's own transform is lost. The
    // smoothing mode stays changed too.
    graphics.ResetTransform();
}

void DrawShadowedArrow(HDC dc, const Gdiplus::GraphicsPath& path, const ArrowStyle& style) {
    // In pen widths.
    const int back = -style.headLength;
    Gdiplus::GraphicsPath arrowhead;
    // A cap is scaled by the pen's width. With width 3 and head length 4, the tip lies 3 units
    // before the end of the line, the back 12 units before it, and the head is 12 units wide.
    arrowhead.AddLine(0, -1, -2, back);
    arrowhead.AddLine(-2, back, 2, back);
    arrowhead.AddLine(2, back, 0, -1);
    const Gdiplus::CustomLineCap cap(&arrowhead, nullptr);

    Gdiplus::Pen line(style.color, style.width);
    Gdiplus::Pen shadow(style.shadow, style.width);
    // Only the line gets the starting dot; the shadow has just the arrowhead.
    line.SetStartCap(Gdiplus::LineCapRoundAnchor);
    for (Gdiplus::Pen* pen : {&line, &shadow}) {
        pen->SetCustomEndCap(&cap);
        pen->SetLineJoin(Gdiplus::LineJoinRound);
    }

    PlainGraphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // The shadow is shifted and drawn first, so that the line covers it where they overlap.
    graphics.TranslateTransform(2, 2);
    graphics.DrawPath(&shadow, &path);
    graphics.ResetTransform();
    graphics.DrawPath(&line, &path);
}

void DrawRoundMarker(HDC dc, POINT center, double radius) {
    PlainGraphics graphics(dc);
    DrawOutlinedDot(graphics, center, {kBlack, 0xFF00FF64, 2 * radius});
}

void DrawEllipseDot(Gdiplus::Graphics& graphics, POINT center, double diameter) {
    DrawOutlinedDot(graphics, center, {kBlack, 0xFFFF6A00, diameter});
}

void DrawArrowPath(HDC dc, std::span<const POINT> points) {
    if (points.size() < 2) return;
    Gdiplus::GraphicsPath path;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto visible = ClipToDrawingLimit(ToPointXY(points[i - 1]), ToPointXY(points[i]));
        // Segments wholly outside the limit are left out, and AddLine connects what remains into
        // one figure. The arrowhead sits where the last visible piece ends.
        if (visible) path.AddLine(ToPointF(visible->first), ToPointF(visible->second));
    }
    DrawShadowedArrow(dc, path, {.color = 0xFF00FF00, .shadow = kBlack, .width = 3, .headLength = 4});
}

}  // namespace Tracking

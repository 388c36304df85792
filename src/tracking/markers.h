#pragma once

// The smooth GDI+ figures of tracks. They bring their own colours.

#include <span>

#include "platform/gdi_plus.h"
#include "tracking/geometry.h"

namespace Tracking {

// GDI+ on a device context that a painter may have left inverting. Some implementations stroke through GDI
// and would invert too.
class PlainGraphics : public Gdiplus::Graphics {
public:
    explicit PlainGraphics(HDC dc) : Graphics(dc), dc_(dc), previousRop_(SetROP2(dc, R2_COPYPEN)) {}
    ~PlainGraphics() { SetROP2(dc_, previousRop_); }

private:
    HDC dc_;
    int previousRop_;
};

struct DotStyle {
    Gdiplus::ARGB outline;
    Gdiplus::ARGB fill;
    double diameter;
};

struct ArrowStyle {
    Gdiplus::ARGB color;
    Gdiplus::ARGB shadow;
    float width;
    int headLength;  // from the end of the line to the back of the head, in widths
};

inline Gdiplus::PointF ToPointF(PointXY point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void DrawOutlinedDot(Gdiplus::Graphics& graphics, POINT center, const DotStyle& style);

// Strokes the path over its shadow, with a dot at its start and an arrowhead at its end.
void DrawShadowedArrow(HDC dc, const Gdiplus::GraphicsPath& path, const ArrowStyle& style);

// The green knob of a rotation stick.
void DrawRoundMarker(HDC dc, POINT center, double radius);

// The orange handle of a trajectory.
void DrawEllipseDot(Gdiplus::Graphics& graphics, POINT center, double diameter);

// A green line with a shadow that ends in an arrowhead.
void DrawArrowPath(HDC dc, std::span<const POINT> points);

}  // namespace Tracking

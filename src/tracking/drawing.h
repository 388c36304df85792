#pragma once

// Small GDI figures. Unless they take a colour, they draw with the device context's pen.

#include <windows.h>

#include <ocidl.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "tracking/geometry.h"

namespace Tracking {

// No window reaches beyond these coordinates. A figure that does is cut off here before it is drawn,
// because the time that GDI and GDI+ take can grow with its whole size rather than with what shows.
inline constexpr int kDrawingLimit = 1 << 14;

// Widths come from the host. Nothing larger than this makes sense, and drawing it would take seconds.
constexpr int LimitedPenWidth(int width) {
    constexpr int kMaxWidth = 500;
    return std::clamp(width, -kMaxWidth, kMaxWidth);
}

bool IsWithinDrawingLimit(POINT point);

// The part of a segment that lies within the drawing limit.
std::optional<std::pair<PointXY, PointXY>> ClipToDrawingLimit(PointXY start, PointXY end);

// Resolves system colours. What is no colour becomes black.
COLORREF TranslateColor(OLE_COLOR color);

// Leaves the colour as the device context's background colour.
void FillSolidRect(HDC dc, OLE_COLOR color, const RECT& rect);

// A one-pixel frame on the outermost pixels inside the rectangle.
void Draw3dRect(HDC dc, OLE_COLOR topLeftColor, OLE_COLOR bottomRightColor, const RECT& rect);

enum class Outline { kOpen, kClosed };

void DrawSegment(HDC dc, POINT start, POINT end);
void DrawPointList(HDC dc, std::span<const POINT> points, Outline outline = Outline::kOpen);
void DrawRectOutline(HDC dc, const RECT& rect);
void DrawHandleSquare(HDC dc, POINT center, int halfSize);
void DrawEllipsePolygon(HDC dc, const RECT& box);

// Counter-clockwise along the box's ellipse, from the direction of `start` to that of `end`.
void DrawArc(HDC dc, const RECT& box, POINT start, POINT end);

}  // namespace Tracking

#pragma once

// The smooth GDI+ figures of tracks. They bring their own colours.

#include <span>

#include "platform/gdi_plus.h"
#include "tracking/geometry.h"

namespace Tracking {

// The green knob of a rotation stick.
void DrawRoundMarker(HDC dc, POINT center, double radius);

// The orange handle of a trajectory.
void DrawEllipseDot(Gdiplus::Graphics& graphics, POINT center, double diameter);

// A green line with a shadow that ends in an arrowhead.
void DrawArrowPath(HDC dc, std::span<const POINT> points);

}  // namespace Tracking

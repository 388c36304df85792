#pragma once

// Which point is which, for the tracks whose points do not simply follow BoxPoint. The painter, the grid
// snap and the geometry that hosts are told all read a track through these names.

namespace Tracking {

// The eleven-point frame: the rotatable rectangle, the rotatable text box and the frame of a curve.
// Corners and edge middles come first, as in BoxPoint.
namespace FramePoint {
enum : int { kStick = 8, kPivot, kBody };
}

// The corners come first in these four.
namespace AspectFramePoint {
enum : int { kStick = 4, kPivot };
}

namespace RoundPoint {  // the circle and the ellipse in a rectangle
enum : int { kCenter = 4 };
}

namespace PiePoint {
enum : int { kEnd = 4, kStart, kCenter };
}

namespace SectorPoint {
enum : int { kInnerEnd = 4, kInnerStart, kOuterEnd, kOuterStart, kInnerCorners, kCenter = 12, kBody };
}

namespace SimplePiePoint {
enum : int { kEnd, kStart, kCenter, kCorners };
}

namespace SimpleSectorPoint {
enum : int { kOuterEnd, kOuterStart, kInnerEnd, kInnerStart, kCenter, kOuterCorners, kInnerCorners = 9 };
}

namespace EllipsePoint {
enum : int { kTop, kRight, kBottom, kLeft, kCenter };
}

}  // namespace Tracking

/*
 * Draws lines, outlines, handles and ellipses on a device context while keeping far-off
 * coordinates away from GDI. Outlines go through DrawPointList, which hands the points to Polyline
 * when all lie within the drawing limit and otherwise clips them one segment at a time. Ellipses
 * become polylines and take the same path; only an arc that fits the limit and its pen is left to
 * GDI. The functions share no state beyond what is selected into the device context.
 */
#include "tracking/drawing.h"

#include <olectl.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Tracking {
namespace {

constexpr int kEllipseSegments = 128;

POINT Truncated(PointXY point) {
    return {ToScreenCoordinate(point.x), ToScreenCoordinate(point.y)};
}

// Draws the ellipse of the box from the parameter `start` on through `sweep`, as a polyline.
void DrawEllipseSegments(HDC dc, const DoubleRect& box, double start, double sweep) {
    // Truncated cuts fractions off, so the extra half makes it round: a box from 0 to 10 yields
    // 0.5 to 10.5, which becomes 0 to 10.
    const PointXY center = box.Center() + PointXY{0.5, 0.5};
    std::array<POINT, kEllipseSegments + 1> points;
    for (int i = 0; i <= kEllipseSegments; ++i) {
        const double angle = start + i * sweep / kEllipseSegments;
        points[i] = Truncated({std::cos(angle) * (box.Width() * 0.5) + center.x,
                               std::sin(angle) * (box.Height() * 0.5) + center.y});
    }
    DrawPointList(dc, points);
}

// A pen that stays inside its frame shrinks the box by its width. Not every GDI survives an arc whose box
// that turns inside out.
bool HasRoomForPen(HDC dc, const RECT& box) {
    LOGPEN pen{};
    GetObjectW(GetCurrentObject(dc, OBJ_PEN), sizeof pen, &pen);
    return pen.lopnStyle != PS_INSIDEFRAME ||
           std::min(box.right - box.left, box.bottom - box.top) > pen.lopnWidth.x;
}

}  // namespace

bool IsWithinDrawingLimit(POINT point) {
    return ContainsInclusive({-kDrawingLimit, -kDrawingLimit, kDrawingLimit, kDrawingLimit}, point);
}

// Finds the fractions of the segment at which it enters and leaves the square, narrowing them axis
// by axis. From (0, 0) to (32768, 0), x gives -0.5 and 0.5, so the range 0 to 1 shrinks to 0 to
// 0.5 and the segment ends at (16384, 0).
std::optional<std::pair<PointXY, PointXY>> ClipToDrawingLimit(PointXY start, PointXY end) {
    const PointXY along = end - start;
    if (!std::isfinite(along.x) || !std::isfinite(along.y)) return std::nullopt;

    double enter = 0;
    double leave = 1;
    for (const auto axis : {&PointXY::x, &PointXY::y}) {
        // A segment that does not move along this axis would divide by zero; it is either between
        // the two limits for its whole length or never.
        if (along.*axis == 0) {
            if (std::abs(start.*axis) > kDrawingLimit) return std::nullopt;
            continue;
        }
        const double low = (-kDrawingLimit - start.*axis) / along.*axis;
        const double high = (kDrawingLimit - start.*axis) / along.*axis;
        // A segment that runs toward smaller coordinates meets the high limit first, hence the
        // sorting.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // It left the range of one axis before it entered that of the other, so it passes the square
    // by.
    if (enter > leave) return std::nullopt;
    // An end that needs no clipping is returned as it came, without rounding errors.
    return std::pair{start + along * enter, leave < 1 ? start + along * leave : end};
}

COLORREF TranslateColor(OLE_COLOR color) {
    COLORREF result = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &result)) ? result : 0;
}

void FillSolidRect(HDC dc, OLE_COLOR color, const RECT& rect) {
    SetBkColor(dc, TranslateColor(color));
    // An opaque text call without any text fills the rectangle with the background colour, so no
    // brush has to be created.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Draw3dRect(HDC dc, OLE_COLOR topLeftColor, OLE_COLOR bottomRightColor, const RECT& rect) {
    const auto [left, top, right, bottom] = rect;
    FillSolidRect(dc, topLeftColor, {left, top, right, top + 1});
    FillSolidRect(dc, topLeftColor, {left, top, left + 1, bottom});
    // Drawn after the top and left lines, so the top right and bottom left corner pixels take the
    // second colour.
    FillSolidRect(dc, bottomRightColor, {right - 1, top, right, bottom});
    FillSolidRect(dc, bottomRightColor, {left, bottom - 1, right, bottom});
}

void DrawSegment(HDC dc, POINT start, POINT end) {
    const auto visible = ClipToDrawingLimit(ToPointXY(start), ToPointXY(end));
    if (!visible) return;
    start = Truncated(visible->first);
    end = Truncated(visible->second);
    MoveToEx(dc, start.x, start.y, nullptr);
    LineTo(dc, end.x, end.y);
}

void DrawPointList(HDC dc, std::span<const POINT> points, Outline outline) {
    if (points.empty()) return;
    if (std::ranges::all_of(points, IsWithinDrawingLimit)) {
        Polyline(dc, points.data(), static_cast<int>(points.size()));
    } else {
        for (size_t i = 1; i < points.size(); ++i) DrawSegment(dc, points[i - 1], points[i]);
    }
    // Polyline and LineTo both leave out their last point. The closing segment therefore starts
    // with the pixel still missing and stops before the first one, which a thin inverting pen
    // would otherwise flip twice.
    if (outline == Outline::kClosed) DrawSegment(dc, points.back(), points.front());
}

void DrawRectOutline(HDC dc, const RECT& rect) {
    const auto [left, top, right, bottom] = rect;
    const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    DrawPointList(dc, corners);
}

void DrawHandleSquare(HDC dc, POINT center, int halfSize) {
    if (!IsWithinDrawingLimit(center)) return;
    // Rectangle excludes its right and bottom edges: a half size of 3 at 10 covers pixels 6 to 12.
    Rectangle(dc, center.x - halfSize - 1, center.y - halfSize - 1, center.x + halfSize, center.y + halfSize);
}

void DrawEllipsePolygon(HDC dc, const RECT& box) {
    // Just short of 2π: the last point stops before the first.
    DrawEllipseSegments(dc, ToDoubleRect(box), 0, 6.28);
}

void DrawArc(HDC dc, const RECT& box, POINT start, POINT end) {
    if (IsWithinDrawingLimit({box.left, box.top}) && IsWithinDrawingLimit({box.right, box.bottom}) &&
        HasRoomForPen(dc, box)) {
        Arc(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        return;
    }
    const DoubleRect ellipse = ToDoubleRect(box);
    // Turns a direction into the ellipse's parameter, which differs from the angle unless the box
    // is square. In a box of 200 by 100, the direction (1, 1) gives atan2(200, 100), about 63
    // degrees, and that parameter lands on the diagonal.
    const auto parameterOf = [&](POINT point) {
        const PointXY arm = ToPointXY(point) - ellipse.Center();
        return std::atan2(arm.y * ellipse.Width(), arm.x * ellipse.Height());
    };
    const double sweep = parameterOf(end) - parameterOf(start);
    // With y downwards, counter-clockwise means a falling parameter, so a sweep of π/2 becomes
    // -3π/2. Equal directions give the whole ellipse, as Arc does.
    DrawEllipseSegments(dc, ellipse, parameterOf(start), sweep < 0 ? sweep : sweep - 2 * kPi);
}

}  // namespace Tracking

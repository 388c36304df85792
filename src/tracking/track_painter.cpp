#include "tracking/track_painter.h"

#include "tracking/drawing.h"
#include "tracking/markers.h"
#include "tracking/point_layouts.h"
#include "tracking/upright_box.h"

namespace Tracking {

void CTrackPainter::DrawLine(const CTrackPoints& track) const {
    if (CanDraw(track, 2)) DrawSegmentBetween(track, 0, 1);
}

void CTrackPainter::DrawRectangle(const CTrackPoints& track) const {
    if (CanDraw(track, 1)) DrawRectOutline(dc_, GetTrackScreenBounds(track));
}

void CTrackPainter::DrawEllipse(const CTrackPoints& track) const {
    if (CanDraw(track, 1)) DrawEllipsePolygon(dc_, GetTrackScreenBounds(track));
}

void CTrackPainter::DrawEllipseInRectangle(const CTrackPoints& track) const {
    if (!CanDraw(track, RoundPoint::kCenter + 1)) return;
    DrawRectangle(track);
    DrawEllipse(track);
}

void CTrackPainter::DrawPolyline(const CTrackPoints& track) const {
    if (CanDraw(track, 2)) DrawPointList(dc_, track.GetScreenPoints());
}

void CTrackPainter::DrawPolygon(const CTrackPoints& track) const {
    if (!CanDraw(track, 2)) return;
    // One polyline, so that the dots run on round the last corner.
    std::vector<POINT> outline = track.GetScreenPoints();
    if (outline.size() > 2) outline.push_back(outline.front());
    DrawPointList(dc_, outline);
}

void CTrackPainter::DrawPie(const CTrackPoints& track) const {
    using namespace PiePoint;
    if (!CanDraw(track, kStart + 1)) return;
    const RECT box = GetTrackScreenBounds(track);
    const POINT center{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    DrawRectOutline(dc_, box);
    DrawArcBetween(track, kTopLeft, kEnd, kStart);
    DrawSegment(dc_, track.Point(kEnd).Screen(), center);
    DrawSegment(dc_, track.Point(kStart).Screen(), center);
}

void CTrackPainter::DrawSimplePie(const CTrackPoints& track) const {
    using namespace SimplePiePoint;
    if (!CanDraw(track, kCorners + 4)) return;
    DrawArcBetween(track, kCorners, kEnd, kStart);
    DrawSegmentBetween(track, kEnd, kCenter);
    DrawSegmentBetween(track, kStart, kCenter);
}

void CTrackPainter::DrawSector(const CTrackPoints& track) const {
    using namespace SectorPoint;
    if (!CanDraw(track, kBody + 1)) return;
    DrawRectangle(track);
    DrawArcBetween(track, kTopLeft, kOuterEnd, kOuterStart);
    DrawArcBetween(track, kInnerCorners, kInnerEnd, kInnerStart);
    DrawSegmentBetween(track, kOuterEnd, kInnerEnd);
    DrawSegmentBetween(track, kOuterStart, kInnerStart);
}

void CTrackPainter::DrawSimpleSector(const CTrackPoints& track) const {
    using namespace SimpleSectorPoint;
    if (!CanDraw(track, kInnerCorners + 4)) return;
    DrawArcBetween(track, kOuterCorners, kOuterEnd, kOuterStart);
    DrawArcBetween(track, kInnerCorners, kInnerEnd, kInnerStart);
    DrawSegmentBetween(track, kOuterEnd, kInnerEnd);
    DrawSegmentBetween(track, kOuterStart, kInnerStart);
}

void CTrackPainter::DrawRotatedRectangle(const CTrackPoints& track, int stickIndex, int markerRadius) const {
    if (!CanDraw(track, stickIndex + 1)) return;
    DrawPointList(dc_, track.GetScreenPoints(4), Outline::kClosed);

    // The stick stands on the nearer edge, which is the bottom one once the box is inside out.
    const auto at = [&](int index) { return ToPointXY(track.Point(index).Screen()); };
    const bool onTop =
        PointDistance(at(stickIndex), at(kBottomLeft)) > PointDistance(at(stickIndex), at(kTopLeft));
    const PointXY foot =
        onTop ? MidPoint(at(kTopLeft), at(kTopRight)) : MidPoint(at(kBottomLeft), at(kBottomRight));
    const POINT knob = track.Point(stickIndex).Screen();
    DrawSegment(dc_, knob, {ToScreenCoordinate(foot.x), ToScreenCoordinate(foot.y)});
    DrawRoundMarker(dc_, knob, markerRadius);
}

void CTrackPainter::DrawTrajectory(const CTrackPoints& track) const {
    if (CanDraw(track, 2)) DrawArrowPath(dc_, track.GetScreenPoints());
}

void CTrackPainter::DrawHandleSquares(const CTrackPoints& track, int count, int halfSize) const {
    if (!dc_) return;
    for (const POINT point : track.GetScreenPoints(count)) DrawHandleSquare(dc_, point, halfSize);
}

void CTrackPainter::DrawTrajectoryHandles(const CTrackPoints& track, int count, int diameter) const {
    if (!dc_ || count < 2) return;
    PlainGraphics graphics(dc_);
    for (const POINT point : track.GetScreenPoints(count)) DrawEllipseDot(graphics, point, diameter);
}

void CTrackPainter::Select(const PainterStyle& style) {
    selector_.Select(dc_, style.penColor, style.brushColor, style.width, style.penStyle);
}

bool CTrackPainter::CanDraw(const CTrackPoints& track, int neededPoints) const {
    return dc_ && track.Count() >= neededPoints;
}

void CTrackPainter::DrawArcBetween(const CTrackPoints& track, int firstCorner, int from, int to) const {
    DrawArc(dc_, GetTrackScreenBounds(track, firstCorner), track.Point(from).Screen(),
            track.Point(to).Screen());
}

void CTrackPainter::DrawSegmentBetween(const CTrackPoints& track, int from, int to) const {
    DrawSegment(dc_, track.Point(from).Screen(), track.Point(to).Screen());
}

}  // namespace Tracking

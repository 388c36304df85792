/*
 * Derives a ring slice's points from its outer box, two angles and one ratio. In a drag of an
 * angle handle, the base class first calls TurnAngle, which may rescale the corners and returns
 * the new slice, then SetSectorPoints, which rebuilds the other points. The corners must be in
 * place before that second step, since both ellipses are read from them.
 */
#include "tracking/shapes/sector.h"

#include <algorithm>

#include "tracking/point_layouts.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

using namespace SectorPoint;

constexpr int kHandleCount = kInnerCorners;

}  // namespace

void CTrackObjectSector::Init(const DoubleRect& box, ArcAngles angles, double ratio) {
    LayOut(box, kBody, Slice::Of(angles, ratio));
    // A new layout drops the range, so SetRatioRange has to come after Init.
    ratioRange_ = {};
}

void CTrackObjectSector::SetRatioRange(RatioRange range) {
    ratioRange_ = range;
    ratioRange_.enabled = range.enabled && 0 <= range.minimum && range.minimum < range.maximum;
}

int CTrackObjectSector::HitTest(POINT position) {
    const int point = FindScreenPoint(position, kGrabTolerance, SearchOrder::kFromFirst);
    // A hidden inner corner is no handle: a hit on one falls through to the bounds test.
    if (point != kNoPoint && point < kHandleCount) return point;
    return ContainsInclusive(GetTrackScreenBounds(*this), position) ? LastIndex() : kNoPoint;
}

void CTrackObjectSector::DrawHandles(CTrackPainter& painter) {
    painter.DrawHandleSquares(*this, kHandleCount);
}

void CTrackObjectSector::SetSectorPoints(Slice slice) {
    const Oval outer = Outline();
    const Oval inner = outer.Scaled(slice.ratio);
    Point(kCenter).MoveTo(outer.center);
    SetCorners(*this, inner.Box(), kInnerCorners);
    Point(kOuterStart).MoveTo(outer.PointAt(slice.start));
    Point(kOuterEnd).MoveTo(outer.PointAt(slice.end));
    Point(kInnerStart).MoveTo(inner.PointAt(slice.start));
    Point(kInnerEnd).MoveTo(inner.PointAt(slice.end));
}

Slice CTrackObjectSector::TurnAngle(Slice slice, PointXY position) {
    const bool atStart = CurrentPoint() == kOuterStart || CurrentPoint() == kInnerStart;
    const int outerHandle = atStart ? kOuterStart : kOuterEnd;
    if (CurrentPoint() == outerHandle) {
        ScaleAboutCenter(position);
    } else {
        // With the cursor 30 from the centre and the outer handle at 100, the ratio is 0.3; a
        // range of 0.4 to 0.8 lifts it to 0.4.
        slice.ratio = DistanceRatio(Point(kCenter), position, Point(outerHandle));
        if (ratioRange_.enabled)
            slice.ratio = std::clamp(slice.ratio, ratioRange_.minimum, ratioRange_.maximum);
    }
    (atStart ? slice.start : slice.end) = VectorAngle(Point(kCenter), position);
    return slice;
}

}  // namespace Tracking

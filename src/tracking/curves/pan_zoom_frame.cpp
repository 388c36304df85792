#include "tracking/curves/pan_zoom_frame.h"

#include <algorithm>
#include <cmath>

#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr int kCornerTolerance = 15;  // window pixels
constexpr double kMinSide = 2;
constexpr double kMinDiagonal = 100;

// One axis of a resize, seen from the corner that stays.
struct ResizeAxis {
    double anchor;
    double direction;  // 1 when the dragged corner is on the right or at the bottom, else -1
    double imageSize;
    double share;  // its side when the frame's height is 1
    double size = 0;

    void ReachTo(double edge) { size = (edge - anchor) * direction; }
    double SizeToMatch(const ResizeAxis& other) const { return other.size / other.share * share; }
    double Edge() const { return anchor + size * direction; }
    double Room() const { return direction > 0 ? imageSize - anchor : anchor; }

    // With the cursor beyond the anchor, one direction stops and the other shrinks to the minimum.
    bool Refuses(double wanted) const { return direction > 0 ? wanted > imageSize : wanted < 0; }
};

// Lets one axis follow the cursor and the other keep the proportions. Only on that other axis does the
// image's edge win over the minimum. False when the cursor is refused.
bool FitSizes(ResizeAxis& leading, ResizeAxis& following) {
    if (following.Refuses(following.SizeToMatch(leading))) return false;

    const double minimum = kMinDiagonal / std::hypot(leading.share, following.share) * leading.share;
    leading.size = std::max(std::min(leading.size, leading.Room()), minimum);
    following.size = following.SizeToMatch(leading);
    if (following.size > following.Room()) {
        following.size = following.Room();
        leading.size = leading.SizeToMatch(following);
    }
    return true;
}

double LimitMove(double distance, double low, double high, double imageSize) {
    if (distance < 0) return std::max(distance, -low);
    if (distance > 0) return std::min(distance, imageSize - high);
    return 0;
}

}  // namespace

bool PanZoomFrame::Init(const DoubleRect& box) {
    const auto points = BoxPoints(box);
    Assign({points[kTopLeft], points[kTopRight], points[kBottomRight], points[kBottomLeft], box.Center()});
    const bool largeEnough = std::abs(box.Width()) >= kMinSide && std::abs(box.Height()) >= kMinSide;
    if (largeEnough) ratio_ = std::abs(box.Width() / box.Height());
    return largeEnough;
}

int PanZoomFrame::HitTestFrame(POINT position) const {
    const int point = FindScreenPoint(position, kCornerTolerance, SearchOrder::kFromFirst);
    if (IsCorner(point)) return point;
    return ContainsInclusive(GetScreenBounds(), position) ? kBody : kNoPoint;
}

void PanZoomFrame::Move(PointXY distance, SIZE image) {
    const DoubleRect box = DoubleRect::Spanning(Point(kTopLeft), Point(kBottomRight));
    Offset({LimitMove(distance.x, box.left, box.right, image.cx),
            LimitMove(distance.y, box.top, box.bottom, image.cy)});
}

bool PanZoomFrame::Resize(int corner, PointXY position, SIZE image) {
    const DoubleRect before = CornerBox(*this);
    const bool right = corner == kTopRight || corner == kBottomRight;
    const bool bottom = corner == kBottomLeft || corner == kBottomRight;
    const PointXY imageSize = ToPointXY({image.cx, image.cy});
    ResizeAxis x{right ? before.left : before.right, right ? 1.0 : -1.0, imageSize.x, ratio_};
    ResizeAxis y{bottom ? before.top : before.bottom, bottom ? 1.0 : -1.0, imageSize.y, 1};
    x.ReachTo(position.x);
    y.ReachTo(position.y);

    const bool heightLeads = std::abs(x.size / y.size) <= std::abs(before.Width() / before.Height());
    if (!(heightLeads ? FitSizes(y, x) : FitSizes(x, y))) return false;

    const DoubleRect after = DragBoxPoint(before, corner, {x.Edge(), y.Edge()});
    SetCorners(*this, after);
    Point(kBody).MoveTo(after.Center());
    return true;
}

}  // namespace Tracking

#include "tracking/track_points.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tracking {
namespace {

TrackVertex ToVertex(PointXY point) {
    return {point};
}

bool IsWithin(PointXY distance, double tolerance) {
    return std::abs(distance.x) < tolerance && std::abs(distance.y) < tolerance;
}

template <typename Matches>
int FindFirst(std::span<const TrackVertex> points, SearchOrder order, int stride, Matches matches) {
    const int count = static_cast<int>(points.size());
    for (int step = 0; step < count; step += stride) {
        const int index = order == SearchOrder::kFromFirst ? step : count - 1 - step;
        if (matches(points[index])) return index;
    }
    return kNoPoint;
}

}  // namespace

void CTrackPoints::Assign(std::span<const PointXY> points) {
    points_.resize(points.size());
    std::ranges::transform(points, points_.begin(), ToVertex);
    currentPoint_ = kNoPoint;
}

void CTrackPoints::InsertRun(int index, std::span<const PointXY> points) {
    if (index < 0 || index > Count()) throw std::out_of_range("track point");
    const auto inserted = points_.insert(points_.begin() + index, points.size(), TrackVertex{});
    std::ranges::transform(points, inserted, ToVertex);
}

void CTrackPoints::Remove(int index, int count) {
    if (index < 0 || count < 0 || count > Count() - index) throw std::out_of_range("track point");
    points_.erase(points_.begin() + index, points_.begin() + index + count);
}

int CTrackPoints::FindPoint(PointXY position, double tolerance, SearchOrder order) const {
    return FindFirst(points_, order, 1, [&](PointXY point) { return IsWithin(point - position, tolerance); });
}

int CTrackPoints::FindScreenPoint(POINT position, int tolerance, SearchOrder order) const {
    return FindTrackScreenPoint(position, tolerance, order, 1);
}

int CTrackPoints::FindTrackScreenPoint(POINT position, int tolerance, SearchOrder order, int stride) const {
    return FindFirst(points_, order, stride, [&](const TrackVertex& point) {
        return IsWithin(ToPointXY(point.Screen()) - ToPointXY(position), tolerance);
    });
}

void CTrackPoints::Offset(PointXY distance) {
    for (TrackVertex& point : points_) point.MoveTo(point + distance);
}

void CTrackPoints::MapPointsToScreen(const ViewMapping& mapping) {
    for (TrackVertex& point : points_) {
        const POINT screen = mapping.ToScreen(point);
        point.sx = screen.x;
        point.sy = screen.y;
    }
}

RECT CTrackPoints::GetScreenBounds(int first, int last) const {
    const auto range = Range(first, last);
    if (range.empty()) return {};
    const auto [left, right] = std::ranges::minmax(range, {}, &TrackVertex::sx);
    const auto [top, bottom] = std::ranges::minmax(range, {}, &TrackVertex::sy);
    return {left.sx, top.sy, right.sx, bottom.sy};
}

DoubleRect CTrackPoints::GetWorldBounds(int first, int last) const {
    const auto range = Range(first, last);
    if (range.empty()) return {};
    DoubleRect bounds = DoubleRect::Spanning(range.front(), range.front());
    for (const TrackVertex& point : range) bounds.Include(point);
    return bounds;
}

DoubleRect CTrackPoints::GetRotatedPairBounds(double angle, int i, int j, int pivot) const {
    return DoubleRect::Spanning(RotatePoint(Point(i), Point(pivot), -angle),
                                RotatePoint(Point(j), Point(pivot), -angle));
}

std::vector<POINT> CTrackPoints::GetScreenPoints(int count) const {
    std::vector<POINT> result(count < 0 ? Count() : std::min(count, Count()));
    std::ranges::transform(Points().first(result.size()), result.begin(), &TrackVertex::Screen);
    return result;
}

std::span<const TrackVertex> CTrackPoints::Range(int first, int last) const {
    first = std::max(first, 0);
    if (last < 0 || last > LastIndex()) last = LastIndex();
    return last < first ? std::span<const TrackVertex>() : Points().subspan(first, last - first + 1);
}

}  // namespace Tracking

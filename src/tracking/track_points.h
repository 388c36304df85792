#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "tracking/geometry.h"
#include "tracking/view_mapping.h"

namespace Tracking {

inline constexpr int kNoPoint = -1;

// A handle is under the cursor when it is less than this many window pixels away on both axes.
inline constexpr int kGrabTolerance = 5;

// A point in image coordinates, and where the last draw put it in the window.
struct TrackVertex : PointXY {
    int sx = 0;
    int sy = 0;

    PointXY World() const { return {x, y}; }
    POINT Screen() const { return {sx, sy}; }

    // Leaves the window coordinates to the next draw.
    void MoveTo(PointXY point) {
        x = point.x;
        y = point.y;
    }
};

enum class SearchOrder { kFromFirst, kFromLast };

// The points of a track, and which of them is being dragged.
class CTrackPoints {
public:
    virtual ~CTrackPoints() = default;

    int Count() const { return static_cast<int>(points_.size()); }
    int LastIndex() const { return Count() - 1; }

    // An index that is no point throws, and leaves the control as E_INVALIDARG.
    TrackVertex& Point(int index) { return points_.at(index); }
    const TrackVertex& Point(int index) const { return points_.at(index); }
    std::span<TrackVertex> Points() { return points_; }
    std::span<const TrackVertex> Points() const { return points_; }

    // Replaces all points and ends any drag.
    void Assign(std::span<const PointXY> points);
    void Assign(std::initializer_list<PointXY> points) { Assign(std::span(points)); }
    void InsertRun(int index, std::span<const PointXY> points);
    void Insert(int index, PointXY point) { InsertRun(index, std::span(&point, 1)); }
    void Remove(int index, int count = 1);

    int CurrentPoint() const { return currentPoint_; }
    void SetCurrentPoint(int index) { currentPoint_ = index; }
    bool IsDragging() const { return currentPoint_ >= 0 && currentPoint_ < Count(); }

    // The first point that is less than `tolerance` away on both axes, in the image or in the window, or
    // kNoPoint.
    int FindPoint(PointXY position, double tolerance, SearchOrder order) const;
    virtual int FindScreenPoint(POINT position, int tolerance, SearchOrder order) const;

    virtual void Offset(PointXY distance);
    void MapPointsToScreen(const ViewMapping& mapping);

    // The normalised bounds of points first..last, by default of all; zeros when there are none.
    RECT GetScreenBounds(int first = 0, int last = -1) const;
    DoubleRect GetWorldBounds(int first = 0, int last = -1) const;

    // The rectangle that points i and j span once they are turned back by `angle` about point `pivot`.
    DoubleRect GetRotatedPairBounds(double angle, int i, int j, int pivot) const;

    // The window coordinates of the first `count` points, by default of all.
    std::vector<POINT> GetScreenPoints(int count = -1) const;

protected:
    // Looks only at every `stride`th point, counted from the end at which the search begins.
    int FindTrackScreenPoint(POINT position, int tolerance, SearchOrder order, int stride) const;

private:
    std::span<const TrackVertex> Range(int first, int last) const;

    std::vector<TrackVertex> points_;
    int currentPoint_ = kNoPoint;
};

}  // namespace Tracking

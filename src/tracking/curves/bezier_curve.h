#pragma once

#include <optional>
#include <vector>

#include "tracking/curves/bezier_nodes.h"
#include "tracking/curves/bounding_frame.h"

namespace Tracking {

// Which of a painter's layers draws what. Where it has no such layer, the painter itself does.
enum class BezierPainterLayer { kCurve, kNodes, kMarker, kFrame, kInnerTrack };

// A chain of cubic segments in a frame. It may carry an inner track, which rides on its second node.
class CTrackCubicBezierCurve final : public CTrackObject {
public:
    CTrackCubicBezierCurve() : CTrackObject(TRACKTYPE_CUBIC_BEZIER_CURVE) {}

    void SetPoints(std::span<const PointXY> points, TrackPtr innerTrack, double innerFactor);

    // Null when there is none.
    const CTrackObject* GetInnerTrack() const { return innerTrack_.get(); }
    const CTrackPoints& Frame() const { return frame_; }

    // Where the marker is: the number of a segment plus t. Setting it moves nothing at once.
    double InnerFactor() const { return innerFactor_; }
    void SetInnerFactor(double factor) { innerFactor_ = factor; }

    // In edit mode the left button inserts nodes, and the right one deletes them and bends.
    void SetMouseEditMode(bool on) { mouseEditMode_ = on; }

    // Of the curve itself, not of its control points, with the frame's margin. Nothing without a segment.
    std::optional<DoubleRect> GetBoundingBox() const;

    // The node or the place between nodes that the last draw put at the position.
    std::optional<CurvePosition> FindCurvePosition(POINT position) const;

    // Finds nodes only.
    int FindScreenPoint(POINT position, int tolerance, SearchOrder order) const override;

    void Offset(PointXY distance) override;
    void SetReceiver(Messages::CMessageReceiver* receiver) override;
    void SetImageSize(SIZE size) override;

    // bezier_drawing.cpp
    bool Draw(CTrackPainter& painter, const ViewMapping& mapping) override;

    // bezier_editing.cpp
    int HitTest(POINT position) override;
    TrackCursor GetCursor(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;
    bool OnMouseMove(POINT cursor) override;
    bool OnLButtonUp(POINT cursor) override;
    bool OnRButtonDown(POINT cursor) override;
    bool OnRButtonUp(POINT cursor) override;

private:
    static constexpr int kMinDrawnPoints = 3;

    // A node, or else a place between nodes, or neither.
    struct CurveHit {
        int node = kNoPoint;
        std::optional<CurvePosition> between;

        explicit operator bool() const { return node != kNoPoint || between; }
    };

    CurveHit HitTestCurve(POINT position) const;
    // The end of the curve counts as t = 1 of the last segment. The segment need not exist.
    CurvePosition PositionAt(double factor) const;

    void FitFrame();
    void PlaceInnerTrack();
    void SnapNodeToInnerTrack();
    // To be called after an edit of single points.
    void FollowPoints();

    void DrawShape(CTrackPainter& painter) override;
    void DrawHandles(CTrackPainter& painter) override;
    void DrawInnerFactorMarker(CTrackPainter& painter) const;

    void GrabCurve(const CurveHit& hit);
    bool IsBending() const;
    void DragInnerTrack();
    void DragNode(PointXY position);
    void Bend(POINT cursor, PointXY distance);
    void FollowFrame(const CTrackExternal::Step& step, PointXY distance);
    // Each point keeps its place in the frame.
    void ApplyFrameResize(const CTrackExternal::Placement& before, const CTrackExternal::Placement& after);
    bool ReleaseInnerTrack(POINT cursor);
    void NotifyAsInnerTrack(Messages::TrackMessageCode code) const;

    CTrackExternal frame_;
    TrackPtr innerTrack_;
    double innerFactor_ = 0;

    bool mouseEditMode_ = false;
    bool leftButtonDown_ = false;
    bool rightButtonDown_ = false;
    bool draggingInnerTrack_ = false;
    POINT lastCursor_{};
    // Where a drag would bend the curve: the place that the mouse last hovered over or pressed on.
    std::optional<CurvePosition> bend_;

    // What the last resize started from. Other edits drop the points.
    struct {
        CTrackExternal::Placement frame{};
        std::vector<PointXY> points;
    } unscaled_;
};

}  // namespace Tracking

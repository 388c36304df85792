// The point set, the line and the polyline family.

#include "support/keys.h"
#include "support/track_rig.h"
#include "tracking/shapes/line.h"
#include "tracking/shapes/points.h"
#include "tracking/shapes/polyline.h"

using namespace Tracking;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr PointXY kSquare[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};

TEST(PointSet, GrowsByAPressOnEmptySpaceAndPicksTheLatestPoint) {
    CTrackObjectPoints track;
    track.Init({10, 10});
    TrackRig rig(track, 2);
    EXPECT_EQ(track.GetCursor({100, 80}), kInsertCursor);
    rig.Drag({{100, 80}, {22, 22}});
    // The press itself adds the point, and the same drag then carries it on as point 1.
    EXPECT_EQ(rig.Take(), DragOf(1, TRACKMSG_SHAPE_EDIT));
    EXPECT_EQ(track.GetCursor({20, 20}), (TrackCursor{TrackCursorKind::kHand, TrackHitKind::kBody}));

    // Points lie at (10, 10) and (11, 11), both within 2, so searching from the last finds point
    // 1. These positions are in the track's own units, not window pixels.
    EXPECT_EQ(track.FindPoint({10, 10}, 2, SearchOrder::kFromLast), 1);
    EXPECT_EQ(track.FindPoint({10, 10}, 1, SearchOrder::kFromLast), 0) << "the tolerance itself is too far";
    EXPECT_EQ(track.FindPoint({20, 20}, 2, SearchOrder::kFromFirst), kNoPoint)
        << "that is its place in the window";

    const HeldKey ctrl(VK_CONTROL);
    // The grabbed point goes to the cursor itself, (21, 31), and not by the cursor's travel of
    // (11, 21). The other point shifts by the same (10, 20).
    rig.Drag({{20, 20}, {42, 62}});
    EXPECT_EQ(rig.Take(), DragOf(1, TRACKMSG_TRACK_MOVE));
    EXPECT_THAT(track.Points(), ElementsAre(IsAt(20, 30), IsAt(21, 31)));
}

TEST(Line, IsPulledOutByItsFirstEndAndLeavesItsMiddleBehind) {
    CTrackObjectLine track;
    track.Init({50, 50}, {50, 50});
    TrackRig rig(track, 2);
    // All three points start on one spot. The first press takes end 0, and the second finds end 1
    // there, ahead of the middle.
    rig.Drag({{100, 100}, {20, 40}});
    rig.Drag({{100, 100}, {180, 40}});
    rig.Take();
    EXPECT_EQ(rig.canvas.Count(0, {90, 90, 110, 110}), 0);

    rig.Drag({{100, 40}, {100, 60}});
    EXPECT_THAT(rig.Take(), IsEmpty()) << "the segment itself cannot be grabbed";
    // The middle is still at (50, 50), although the ends now lie at height 20. Dragging it moves
    // neither end.
    rig.Drag({{100, 100}, {100, 120}});
    EXPECT_EQ(rig.Take(), DragOf(2, TRACKMSG_SHAPE_EDIT));
    EXPECT_THAT(track.Points(), ElementsAre(IsAt(10, 20), IsAt(90, 20), IsAt(50, 60)));
}

TEST(Polygon, InsertsOnItsClosingEdgeWhichAPolylineLacks) {
    CTrackObjectPolyline open;
    open.SetPoints(kSquare);
    const TrackRig openRig(open, 2);
    EXPECT_EQ(open.HitTest({49, 100}), kNoPoint);

    CTrackObjectPolygon track;
    track.SetPoints(kSquare);
    TrackRig rig(track, 2);
    // An edge is reached from less than 10 pixels: the closing edge runs at 40, so 50 misses and
    // 49 hits. Close to a vertex the handle wins over inserting.
    EXPECT_EQ(track.GetCursor({50, 100}), TrackCursor{});
    EXPECT_EQ(track.GetCursor({49, 100}), kInsertCursor);
    EXPECT_EQ(track.GetCursor({42, 44}), kHandleCursor);
    // A vertex put on the closing edge becomes point 0 and the others move up by one. The
    // insertion is an edit of its own, hence two edits for a single move.
    rig.Drag({{49, 100}, {10, 100}});
    EXPECT_EQ(
        rig.Take(),
        (Notifications{{TRACKMSG_SHAPE_EDIT, 0, 0}, {TRACKMSG_SHAPE_EDIT, 0, 0}, {TRACKMSG_DRAG_END, 0, 0}}));
    EXPECT_THAT(track.Points(),
                ElementsAre(IsAt(5, 50), IsAt(20, 20), IsAt(80, 20), IsAt(80, 80), IsAt(20, 80)));
}

TEST(Polyline, StopsInsertingAt110Vertices) {
    // All but the first vertex share one spot, which leaves a single long edge to press on and
    // room for just one more vertex.
    std::vector<PointXY> points(109, {300, 20});
    points.front() = {20, 20};
    CTrackObjectPolyline track;
    track.SetPoints(points);
    TrackRig rig(track);
    rig.Drag({{100, 25}});
    EXPECT_THAT(track.Point(1), IsAt(100, 25));
    rig.Take();

    // True means that the press was not taken. At the limit an edge no longer accepts a vertex,
    // but existing ones can still be dragged.
    EXPECT_TRUE(track.OnLButtonDown({200, 22}));
    EXPECT_EQ(track.Count(), 110);
    rig.Drag({{100, 25}, {100, 50}});
    EXPECT_EQ(rig.Take(), DragOf(1, TRACKMSG_SHAPE_EDIT));
}

TEST(Polyline, RightButtonDeletesDownToTwoVerticesOrThreeOfAPolygon) {
    CTrackObjectPolyline open;
    CTrackObjectPolygon closed;
    for (const auto& [track, kept] : {std::pair<CTrackObjectPolyline*, int>{&open, 2}, {&closed, 3}}) {
        track->SetPoints(std::vector<PointXY>{{20, 20}, {22, 22}, {80, 80}, {20, 80}});
        TrackRig rig(*track);
        // Both near vertices are in reach. The left button takes the first, and releasing the
        // right button ends that drag. The right press then deletes the later one, point 1.
        rig.Press({21, 21});
        rig.Send(WM_RBUTTONUP, {21, 21});
        rig.Send(WM_RBUTTONDOWN, {21, 21});
        EXPECT_EQ(rig.Take(),
                  (Notifications{
                      {TRACKMSG_POINT_GRAB, 0, 0}, {TRACKMSG_DRAG_END, 0, 0}, {TRACKMSG_SHAPE_EDIT, 1, 0}}));
        rig.Send(WM_RBUTTONDOWN, {80, 80});
        // Three vertices were left after the first deletion. The polygon refuses both further
        // presses, while the polyline accepts one and refuses this one.
        rig.Send(WM_RBUTTONDOWN, {20, 80});
        EXPECT_EQ(track->Count(), kept);
    }
}

TEST(Trajectory, OnlySelectsAVertex) {
    CTrackObjectTrajectoryPolyline track;
    track.SetPoints(kSquare);
    TrackRig rig(track);
    EXPECT_EQ(track.GetCursor({50, 20}), TrackCursor{});
    EXPECT_TRUE(track.OnLButtonDown({50, 20}));

    rig.Drag({{80, 80}, {100, 100}});
    rig.Send(WM_RBUTTONDOWN, {20, 20});
    rig.Send(WM_RBUTTONUP, {20, 20});
    // Grabbing vertex 2 is all that is reported: no move, no deletion and no end of a drag.
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_POINT_GRAB, 2, 0}}));
    EXPECT_THAT(track.Points(), testing::ElementsAreArray(kSquare));
    // Once a vertex has been selected, the handle cursor is given even far away from the path.
    EXPECT_EQ(track.GetCursor({300, 200}), kHandleCursor);
}

}  // namespace

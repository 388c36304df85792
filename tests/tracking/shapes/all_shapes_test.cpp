// What must hold for each of the seventeen shapes.

#include <random>

#include "support/keys.h"
#include "support/track_rig.h"
#include "xml/host_scale.h"

using namespace Tracking;
using namespace Testing;

namespace {

// Builds one track of each kind from the same box. The order matters: the handle counts in the
// first test below are matched to it by position.
TrackList AllShapes(const DoubleRect& box) {
    const HostScale scale;
    const PointXY center = box.Center();
    const double radius = box.Height() / 2;
    const PointXY path[] = {{box.left, box.top}, {box.right, center.y}, {center.x, box.bottom}, center};
    TrackPtr shapes[] = {
        scale.CreatePointTrack(center),
        scale.CreateLineTrack(path[0], path[1]),
        scale.CreateEllipseTrack(box),
        scale.CreateRectangleTrack(box),
        scale.CreateRectangleFixedSizeTrack(box),
        scale.CreateRectangleFixedAspectTrack(box),
        HostScale::CreatePolylineTrack(path),
        HostScale::CreatePolygonTrack(path),
        HostScale::CreateTrajectoryPolylineTrack(path),
        scale.CreatePieTrack(box, {20, 250}),
        scale.CreateSectorTrack(box, {20, 250}, 0.5),
        scale.CreatePieSimpleTrack(center, radius, {20, 250}),
        scale.CreateSectorSimpleTrack(center, radius, 20, {20, 250}),
        scale.CreateEllipseInRectangleTrack(box),
        scale.CreateCircleTrack(center, radius),
        scale.CreateRectangleRotatableTrack(box, 20, 0),
        scale.CreateRectangleRotatableFixedAspectTrack(box, -20, 0, 0, 1),
    };
    // The elements of an initializer list are const and could only be copied, so the tracks go
    // through an array and are moved out of it.
    return {std::move_iterator(std::begin(shapes)), std::move_iterator(std::end(shapes))};
}

constexpr DoubleRect kBox{30, 50, 150, 130};

bool IsFinite(const TrackVertex& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

TEST(AllShapes, DrawTheirHandlesAndNoOthers) {
    // One count for each track, in the order of AllShapes. A new shape needs its entry at the same
    // position in both.
    constexpr int kSquares[] = {1, 2, 4, 8, 0, 4, 4, 4, 0, 6, 8, 3, 5, 4, 4, 8, 4};
    constexpr int kCell = 180;
    constexpr int kColumns = 6;
    Canvas sheet(kCell * kColumns, kCell * 3);
    int index = 0;
    for (const TrackPtr& track : AllShapes(kBox)) {
        TrackRig rig(*track, 1, {kCell, kCell});
        // The picture is copied before the handles turn red, so the saved sheet shows the normal
        // colours. Index 7 goes to column 1 of row 1, at (180, 180).
        BitBlt(sheet.DC(), index % kColumns * kCell, index / kColumns * kCell, kCell, kCell, rig.canvas.DC(),
               0, 0, SRCCOPY);
        rig.painter.points.penColor = rig.painter.points.brushColor = RGB(255, 0, 0);
        rig.Redraw();
        // Each handle is a 7 by 7 square and red is used for nothing else, so a missing, extra or
        // overlapping handle changes the count.
        EXPECT_EQ(rig.canvas.Count(0xFF0000), kSquares[index++] * 7 * 7) << "type " << track->Type();
    }
    sheet.Save(L"shapes");
}

TEST(AllShapes, CtrlCarriesThemByAHandle) {
    const HeldKey ctrl(VK_CONTROL);
    for (const TrackPtr& track : AllShapes(kBox)) {
        // These two have no handle to be carried by: a trajectory's vertices stay put, and a
        // fixed-size rectangle reports its moves as edits.
        if (track->Type() == TRACKTYPE_TRAJECTORY_POLYLINE || track->Type() == TRACKTYPE_RECTANGLE_FIXED_SIZE)
            continue;
        SCOPED_TRACE(track->Type());
        TrackRig rig(*track, 2);
        // A copy is needed, because the drag changes the track's own points.
        const std::vector before(track->Points().begin(), track->Points().end());
        EXPECT_EQ(track->GetCursor(before[0].Screen()), kMoveCursor);
        rig.Drag({before[0].Screen(), {10, 30}});
        EXPECT_EQ(rig.Take(), DragOf(0, TRACKMSG_TRACK_MOVE));
        // Taking away each point's old offset from point 0 must give point 0's new place for all
        // of them. That is the drop position (10, 30) at zoom 2, thus (5, 15).
        for (int i = 0; i < track->Count(); ++i)
            EXPECT_THAT(track->Point(i) - (before[i] - before[0]), IsAt(5, 15));
    }
}

TEST(AllShapes, ComeBackWhenAHandleIsDraggedThroughZeroSize) {
    // Square, and with whole window coordinates at zoom 2.
    constexpr DoubleRect kSquare{40, 40, 120, 120};
    for (const TrackPtr& track : AllShapes(kSquare)) {
        const TrackType type = track->Type();
        if (type == TRACKTYPE_TRAJECTORY_POLYLINE || type == TRACKTYPE_RECTANGLE_FIXED_SIZE) continue;
        SCOPED_TRACE(type);
        TrackRig rig(*track, 2);
        const std::vector before(track->Points().begin(), track->Points().end());
        const POINT home = before[0].Screen();
        // The centre collapses what scales about it, and the opposite corner all else. Some need a step or
        // two to find their size and their side again.
        rig.Drag({home, {160, 160}, {240, 240}, {280, 270}, home, home, home});
        // Six positions follow the press, and each is reported as an edit, also those where the
        // shape has collapsed or not changed.
        EXPECT_EQ(rig.Take(), DragOf(0, TRACKMSG_SHAPE_EDIT, 6));
        // A simple slice has nothing but its points to tell its other angle, and so forgets it.
        const int restored =
            type == TRACKTYPE_SIMPLE_PIE || type == TRACKTYPE_SIMPLE_SECTOR ? 1 : track->Count();
        for (int i = 0; i < restored; ++i)
            EXPECT_LT(PointDistance(track->Point(i), before[i]), 0.5) << "point " << i;
    }
}

TEST(AllShapes, StayFiniteAndSilentUnderRandomDragsThroughEachOthersPoints) {
    // The fixed seed makes the drags the same on every run, so a failure can be repeated.
    std::minstd_rand random(3);
    // After the plain box come a single point, a box with left and right swapped and no height,
    // and one so large that squaring its coordinates overflows a double.
    for (const DoubleRect& box :
         {kBox, {90, 90, 90, 90}, {150, 90, 30, 90}, {-1e200, -1e200, 1e200, 1e200}}) {
        for (const TrackPtr& track : AllShapes(box)) {
            track->SetSilent(true);
            TrackRig rig(*track, 1, {8, 8});
            // Three picks in four land on one of the track's own points, which provokes coinciding
            // points far more often than random spots would. A braced list is evaluated from left
            // to right, so all four spots are chosen before the drag begins.
            const auto somewhere = [&] {
                if (random() % 4) return track->Point(random() % track->Count()).Screen();
                return POINT{static_cast<LONG>(random() % 200), static_cast<LONG>(random() % 200)};
            };
            for (int drag = 0; drag < 100; ++drag) {
                rig.Drag({somewhere(), somewhere(), somewhere(), somewhere()});
                // Brings the window positions up to date with the dragged points, since the next
                // round picks its spots from them.
                track->MapPointsToScreen(rig.mapping);
                ASSERT_TRUE(std::ranges::all_of(track->Points(), IsFinite))
                    << "type " << track->Type() << " in " << testing::PrintToString(box);
            }
            // A silent track sends nothing at all, except the rotatable rectangle, which still
            // reports the end of a drag.
            EXPECT_EQ(rig.Take().empty(), track->Type() != TRACKTYPE_RECTANGLE_ROTATABLE);
        }
    }
}

}  // namespace

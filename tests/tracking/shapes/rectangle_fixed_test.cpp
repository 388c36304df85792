// The rectangles that keep their size or their aspect.

#include "tracking/shapes/rectangle_fixed.h"

#include "support/track_rig.h"
#include "tracking/shapes/rectangle_rotatable_fixed_aspect.h"
#include "tracking/track_geometry.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Tracking::AspectFramePoint;
using namespace Testing;

namespace {

// Twice as wide as high, so that a lost or swapped aspect shows up in the results.
constexpr DoubleRect kBox{0, 0, 200, 100};

TEST(FixedSizeRectangle, OnlyMovesAndCallsThatAnEdit) {
    CTrackObjectRectangleFixedSize track;
    track.Init({20, 20, 80, 60});
    TrackRig rig(track, 2);
    // The right edge at 80 lies on pixel 160, which still belongs to the body, while 161 does not.
    // There are no handles outside it to catch the press.
    EXPECT_EQ(track.GetCursor({161, 120}), TrackCursor{});
    EXPECT_EQ(track.GetCursor({160, 120}), kMoveCursor);
    // False means that the press was taken, so the move and release that follow belong to a drag.
    EXPECT_FALSE(track.OnLButtonDown({160, 120}));
    rig.Move({170, 140});
    rig.Release({170, 140});
    EXPECT_EQ(rig.Take(), DragOf(4, TRACKMSG_SHAPE_EDIT));
    EXPECT_THAT(CornerBox(track), IsBox(25, 30, 85, 70));
}

TEST(FixedAspectRectangle, ScalesAboutItsCentreAndSurvivesADragThroughIt) {
    CTrackObjectRectangleFixedAspect track;
    track.Init(kBox);
    TrackRig rig(track, 2);
    EXPECT_EQ(track.GetCursor({400, 200}).kind, TrackCursorKind::kSizeNWSE);
    rig.Press({400, 200});
    rig.Move({200, 100});
    EXPECT_THAT(CornerBox(track), IsBox(100, 50, 100, 50));
    // The distance from the centre sets the size, whatever the direction. From (100, 50) to (75,
    // 0) it is 55.9, the half diagonal of a 100 by 50 box, so the aspect survives having no size.
    rig.Move({150, 0});
    EXPECT_THAT(CornerBox(track), IsBox(50, 25, 150, 75));
}

TEST(FixedAspectRectangle, RefusesAStepThatReachesALimitAndReportsItAnyway) {
    CTrackObjectRectangleFixedAspect track;
    track.Init(kBox);
    track.SetMaxSize(150, 1000);
    track.EnableMaxSize(true);
    TrackRig rig(track);
    // The first step gives a half width of 120 and passes the limit of 150, although the box is
    // then 240 wide. The second would reach exactly 150 and is refused, leaving the box of the
    // step before.
    rig.Drag({{200, 100}, {220, 110}, {250, 125}});
    EXPECT_THAT(CornerBox(track), IsBox(-20, -10, 220, 110));
    EXPECT_EQ(rig.Take(), DragOf(kBottomRight, TRACKMSG_SHAPE_EDIT, 2));
}

TEST(FixedAspectRectangle, IsMovedOffTheGridWhenItIsTooSmallToTellItsPointsApart) {
    CTrackObjectRectangleFixedAspect track;
    track.Init({20, 20, 24, 22});
    track.SetGridSnap({.on = true, .cellSize = 10, .origin = {}});
    TrackRig rig(track);
    // All corners lie within reach of the press, so it counts as a grab of the body. The centre
    // goes straight to the cursor at (55, 55), where the grid would have pulled it to 50.
    rig.Drag({{20, 20}, {55, 55}});
    EXPECT_EQ(rig.Take(), DragOf(4, TRACKMSG_TRACK_MOVE));
    EXPECT_THAT(CornerBox(track), IsBox(53, 54, 57, 56));
}

class RotatableFixedAspect : public testing::Test {
protected:
    RotatableFixedAspect() { track.Init(kBox, 0, 0); }

    CTrackObjectRectangleRotatableFixedAspect track;
};

TEST_F(RotatableFixedAspect, ScalesWithinLimitsThatTurnWithIt) {
    track.SetMinSize(40, 20);
    track.EnableMinSize(true);
    TrackRig rig(track, 2);
    // The stick is dropped a little past a quarter turn and snaps to it, which leaves the box
    // upright on its side for the resize below.
    rig.Drag({{200, -60}, {300, 101}});
    EXPECT_EQ(rig.Take(), DragOf(kStick, TRACKMSG_SHAPE_EDIT));

    // Half the size; then too small; then too close to the centre.
    rig.Drag({track.Point(kTopLeft).Screen(), {300, 150}, {240, 100}, {200, 100}});
    EXPECT_EQ(rig.Take(), DragOf(kTopLeft, TRACKMSG_SHAPE_EDIT, 3));
    EXPECT_THAT(TurnedBoxOf(track).box, IsBox(50, 25, 150, 75));
    // The stick stands 30 beyond the top edge, which faces right after the turn: 100 + 25 + 30 =
    // 155.
    EXPECT_THAT(track.Point(kStick), IsAt(155, 50));
}

// The corner opposite the dragged one stays fixed, and the axis that grew by the larger factor
// sets the size. Bottom right to (300, 120) asks for 1.5 across and 1.2 down, so the box becomes
// 300 by 150. The step to (105, 55), right beside the centre, changes nothing.
TEST_F(RotatableFixedAspect, ResizesFromTheOppositeCornerInTheSizesMode) {
    const struct {
        int corner;
        POINT to;
        DoubleRect expected;
    } cases[] = {
        {kBottomRight, {300, 120}, {0, 0, 300, 150}}, {kBottomRight, {300, 200}, {0, 0, 400, 200}},
        {kTopLeft, {-50, -40}, {-80, -40, 200, 100}}, {kTopRight, {300, 0}, {0, -50, 300, 100}},
        {kBottomLeft, {150, 60}, {80, 0, 200, 60}},   {kBottomRight, {105, 55}, kBox},
        {kBottomRight, {-40, -10}, {0, 0, -40, -20}},
    };
    track.SetSizesMode(1);
    for (const auto& [corner, to, expected] : cases) {
        track.Init(kBox, 0, 0);
        TrackRig rig(track);
        rig.Drag({track.Point(corner).Screen(), to});
        EXPECT_THAT(CornerBox(track), IsBox(expected.left, expected.top, expected.right, expected.bottom));
        EXPECT_THAT(track.Point(kPivot), IsAt(expected.Center().x, expected.Center().y));
        EXPECT_THAT(track.Point(kStick), IsAt(expected.Center().x, expected.top - 30));
    }
}

TEST_F(RotatableFixedAspect, KeepsItsAnchorAndItsAxesThroughAFlip) {
    track.Init(kBox, kPi / 2, 0);
    track.SetSizesMode(1);
    TrackRig rig(track);
    // The second step makes it 60 high and inside out, which would put the stick on the pivot.
    rig.Drag({{50, 150}, {150, -50}, {100, 50}, {210, -100}, {230, -100}});
    // The top left corner is the anchor. Along the box's own axes the last step is -50 by -80,
    // factors of 0.25 and 0.8, so the size becomes 160 by 80, turned inside out on both axes.
    EXPECT_THAT(track.Point(kTopLeft), IsAt(150, -50));
    EXPECT_THAT(track.Point(kBottomRight), IsAt(230, -210));
    // The top edge lies at x = 150 and the box to its right, so the stick stands 30 outside it.
    EXPECT_THAT(track.Point(kStick), IsAt(120, -130));
}

TEST_F(RotatableFixedAspect, GrowsSquareFromABoxWithoutAnAspect) {
    track.SetSizesMode(1);
    // No size at all, no height and no width: with no usable proportion in any of them, the box
    // must grow as a square.
    for (const DoubleRect box : {DoubleRect{20, 20, 20, 20}, {20, 20, 60, 20}, {20, 20, 20, 60}}) {
        track.Init(box, 0, 0);
        TrackRig rig(track);
        rig.Drag({{20, 20}, {80, 80}, {120, 120}});
        EXPECT_THAT(CornerBox(track), IsBox(20, 20, 120, 120));
    }
}

TEST_F(RotatableFixedAspect, NoResizeHidesAndLocksTheCorners) {
    track.Init({50, 50, 150, 100}, 0, 0);
    track.SetNoResize(2);
    TrackRig rig(track);
    // This pixel is 2 off the corner on both axes, where a handle would have painted it.
    EXPECT_EQ(rig.canvas.At(152, 102), 0xFFFFFFU);
    EXPECT_EQ(track.GetCursor({150, 100}), TrackCursor{});
    EXPECT_EQ(track.GetCursor({100, 20}), kRotateCursor);
    rig.Drag({{150, 100}, {200, 200}});
    // The press still grabs the corner and reports an edit, although the box does not change.
    EXPECT_EQ(rig.Take(), DragOf(kBottomRight, TRACKMSG_SHAPE_EDIT));
    EXPECT_THAT(CornerBox(track), IsBox(50, 50, 150, 100));
}

TEST_F(RotatableFixedAspect, AMoveSnapsToTheImageCentreAndLetsGoAgain) {
    track.SetGridSnap({.on = true, .cellSize = 20, .origin = {}, .imageSize = {400, 300}});
    TrackRig rig(track);
    rig.Press({30, 30});
    // The centre would come to (192, 159), close enough to the image centre (200, 150) to be
    // pulled onto it.
    rig.Move({122, 139});
    EXPECT_THAT(CornerBox(track), IsBox(100, 100, 300, 200));
    // Now the centre is 11 away across and is let go. The box follows the cursor exactly and
    // ignores the cell lines, as its left edge at 89 shows.
    rig.Move({119, 139});
    EXPECT_THAT(CornerBox(track), IsBox(89, 109, 289, 209));
}

}  // namespace

/*
 * Drags a plain rectangle by its handles and its body and checks the box, the messages and the
 * cursors. A drag reports the grab first, then its edits or moves, so the tests that look at entry
 * 1 read the first step. The fixture gives each test a fresh 60 by 40 box.
 */
#include "tracking/shapes/rectangle.h"

#include "support/keys.h"
#include "support/track_rig.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Testing;

namespace {

class RectangleTrack : public testing::Test {
protected:
    RectangleTrack() { track.Init({20, 20, 80, 60}); }

    CTrackObjectRectangle track;
};

TEST_F(RectangleTrack, EachHandleMovesItsOwnEdges) {
    // Every handle is dropped at (95, 70), past the right and bottom edges. Handles on the left or
    // top thus turn the box inside out, and the edges are not swapped back.
    const struct {
        int handle;
        DoubleRect expected;
    } cases[] = {
        {kTopLeft, {95, 70, 80, 60}},      {kTopRight, {20, 70, 95, 60}},   {kBottomRight, {20, 20, 95, 70}},
        {kBottomLeft, {95, 20, 80, 70}},   {kTopMiddle, {20, 70, 80, 60}},  {kRightMiddle, {20, 20, 95, 60}},
        {kBottomMiddle, {20, 20, 80, 70}}, {kLeftMiddle, {95, 20, 80, 60}},
    };
    for (const auto& [handle, expected] : cases) {
        SCOPED_TRACE(handle);
        track.Init({20, 20, 80, 60});
        TrackRig rig(track, 2);
        rig.Drag({track.Point(handle).Screen(), {190, 140}});

        const auto points = BoxPoints(expected);
        for (int i = 0; i < track.Count(); ++i) EXPECT_EQ(track.Point(i).World(), points[i]);
        EXPECT_EQ(rig.Take(), DragOf(handle, TRACKMSG_SHAPE_EDIT));
    }
}

TEST_F(RectangleTrack, BodyFollowsTheGrabbedSpotAndCtrlMovesByAHandle) {
    TrackRig rig(track);
    rig.Drag({{30, 30}, {35, 50}});
    EXPECT_THAT(CornerBox(track), IsBox(25, 40, 85, 80));
    EXPECT_EQ(rig.Take()[1], (Messages::TrackMessage{TRACKMSG_TRACK_MOVE, kBoxCenter, 0}));

    const HeldKey ctrl(VK_CONTROL);
    EXPECT_EQ(track.GetCursor({85, 80}), kMoveCursor);
    // The press is 2 pixels off the corner at (85, 80), yet the corner lands exactly on the cursor
    // instead of keeping that gap, unlike a grab of the body.
    rig.Drag({{83, 82}, {100, 100}});
    EXPECT_THAT(CornerBox(track), IsBox(40, 60, 100, 100));
    EXPECT_EQ(rig.Take()[1], (Messages::TrackMessage{TRACKMSG_TRACK_MOVE, kBottomRight, 0}));
}

TEST_F(RectangleTrack, HandlesReachFourPixelsAndAMissSendsNothing) {
    TrackRig rig(track);
    EXPECT_EQ(track.GetCursor({84, 64}), kHandleCursor);
    // The top edge away from a handle belongs to the body, so it moves the box.
    EXPECT_EQ(track.GetCursor({30, 20}), kMoveCursor);
    EXPECT_EQ(track.GetCursor({85, 60}), TrackCursor{});
    rig.Drag({{85, 60}, {100, 100}});
    EXPECT_THAT(rig.Take(), testing::IsEmpty());
    EXPECT_THAT(CornerBox(track), IsBox(20, 20, 80, 60));
}

TEST_F(RectangleTrack, SnappedMoveCreepsAlongWithTheCursor) {
    track.SetGridSnap({.on = true, .cellSize = 10, .origin = {}});
    track.SetSilent(true);
    TrackRig rig(track);
    // Each step of 4 alone would be floored back to 20. Counted from the press it is 12, so the
    // left edge reaches 32 and snaps to 30, while one pixel up takes the top from 19 to 10.
    rig.Drag({{30, 30}, {34, 30}, {38, 30}, {42, 29}});
    EXPECT_THAT(CornerBox(track), IsBox(30, 10, 90, 50));
    EXPECT_THAT(rig.Take(), testing::IsEmpty());
}

TEST_F(RectangleTrack, DrawsInvertedHandlesAndGivesTheDeviceContextBack) {
    const TrackRig rig(track);
    // The corner's square starts 4 pixels outside the box, so these four columns hold nothing but
    // the handle, and it must fill them.
    EXPECT_EQ(rig.canvas.Count(0, {16, 16, 20, 23}), 4 * 7);
    EXPECT_EQ(rig.canvas.Count(0, {0, 0, 16, 100}), 0);
    EXPECT_EQ(rig.canvas.At(50, 40), 0xFFFFFFU) << "the body point is not drawn";
    // Inverting needs another drawing mode, so the default one must be back afterwards or later
    // drawing would be inverted too.
    EXPECT_EQ(GetROP2(rig.canvas.DC()), R2_COPYPEN);
}

}  // namespace

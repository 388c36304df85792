/*
 * Tests the snapping of the stick's angle by itself, then drags a rotatable rectangle by its
 * edges, corners, stick and body. Results are read from its points, because after a turn the edges
 * no longer run along the window's axes. The fixture starts each test with the same unturned box,
 * and some tests replace it first.
 */
#include "tracking/shapes/rectangle_rotatable.h"

#include <limits>

#include "support/keys.h"
#include "support/track_rig.h"
#include "tracking/track_geometry.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Tracking::FramePoint;
using namespace Testing;

namespace {

TEST(StickAngle, SnapsWithinTwoDegreesOfAMultiple) {
    // A step of 0, 1, NaN or infinity gives results that fit quarter turns, so -179 by 1 becomes
    // -180. A tie goes up, 1.5 by 3 to 3. With a step of 184, 179 is 5 away from the nearest
    // multiple and stays.
    const struct {
        double angle, step, expected;
    } cases[] = {
        {88.5, 0, 90},   {-91.5, 0, -90}, {87.9, 0, 87.9}, {92.1, 0, 92.1},
        {-179, 1, -180}, {46, 15, 45},    {1.5, 3, 3},     {179, 184, 179},
        {-1, 184, 0},    {89, -30, 90},   {89, NAN, 90},   {1, std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [angle, step, expected] : cases) {
        EXPECT_NEAR(ToDegrees(SnapToStickAngle(ToRadians(angle), ToRadians(step))), expected, 1e-9)
            << angle << " by " << step;
    }
}

class RotatableRectangle : public testing::Test {
protected:
    RotatableRectangle() { track.Init({40, 50, 140, 100}, 0, 0); }

    CTrackObjectRectangleRotatable track;
};

TEST_F(RotatableRectangle, ResizesAlongItsOwnAxes) {
    track.Init({40, 50, 140, 100}, kPi / 2, 0);
    TrackRig rig(track, 2);
    ASSERT_THAT(track.Point(kBottomRight), IsAt(65, 125));
    // The corner goes to (55, 145) while the top left stays at (115, 25), so the box becomes 120
    // along its turned width and 60 along its height.
    rig.Drag({{130, 250}, {110, 290}});
    EXPECT_THAT(track.Point(kTopLeft), IsAt(115, 25));
    EXPECT_THAT(track.Point(kTopRight), IsAt(115, 145));
    EXPECT_THAT(track.Point(kBottomLeft), IsAt(55, 25));
    EXPECT_THAT(track.Point(kStick), IsAt(145, 85));
    EXPECT_THAT(track.Point(kPivot), IsAt(85, 85));

    rig.Drag({track.Point(kLeftMiddle).Screen(), {20, 70}});
    EXPECT_THAT(track.Point(kLeftMiddle), IsAt(85, 35)) << "an edge ignores what runs along it";
}

TEST_F(RotatableRectangle, TurnsOverWhenDraggedThroughZeroHeight) {
    TrackRig rig(track);
    rig.Press({90, 50});
    // With no height left, the stick keeps to its old side, 30 above the edge. It changes sides
    // only once the top has passed the bottom.
    rig.Move({90, 100});
    EXPECT_THAT(track.Point(kStick), IsAt(90, 70));
    rig.Move({90, 120});
    EXPECT_THAT(track.Point(kStick), IsAt(90, 150));
    rig.Move({90, 60});
    EXPECT_THAT(CornerBox(track), IsBox(40, 60, 140, 100));
    EXPECT_THAT(track.Point(kStick), IsAt(90, 30));
}

TEST_F(RotatableRectangle, StickTurnsItAndTheBodyIsFoundWhereItWent) {
    TrackRig rig(track);
    EXPECT_EQ(track.GetCursor({90, 20}), kRotateCursor);
    // The angle from the pivot is about 91 degrees, within two of a quarter turn.
    rig.Drag({{90, 20}, {190, 77}});
    EXPECT_NEAR(TurnedBoxOf(track).Degrees(), 90, 1e-6);
    EXPECT_EQ(rig.Take(), DragOf(kStick, TRACKMSG_SHAPE_EDIT));

    // This spot was inside the unturned box, but the turned one spans only 65 to 115 across.
    EXPECT_EQ(track.HitTest({50, 60}), kNoPoint);
    EXPECT_EQ(track.HitTest({92, 77}), kPivot);
    rig.Drag({{80, 110}, {85, 130}});
    EXPECT_THAT(track.Point(kPivot), IsAt(95, 95));
    EXPECT_EQ(rig.Take()[1], (Messages::TrackMessage{TRACKMSG_TRACK_MOVE, kBody, 0}));
}

TEST_F(RotatableRectangle, GrowsFromAPointOnItsFirstDragOnly) {
    track.Init({40, 50, 40, 50}, 0, 0);
    TrackRig rig(track);
    // All handles share one spot here. The first drag pulls out the bottom right corner, while the
    // second finds the top left one.
    rig.Drag({{40, 50}, {140, 100}});
    EXPECT_THAT(CornerBox(track), IsBox(40, 50, 140, 100));
    rig.Drag({{40, 50}, {30, 40}});
    EXPECT_THAT(CornerBox(track), IsBox(30, 40, 140, 100));
}

TEST_F(RotatableRectangle, CtrlMovesByAHandleAndASilentTrackStillReportsTheRelease) {
    track.SetSilent(true);
    TrackRig rig(track);
    const HeldKey ctrl(VK_CONTROL);
    rig.Drag({{140, 100}, {150, 120}});
    EXPECT_THAT(CornerBox(track), IsBox(50, 70, 150, 120));
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_DRAG_END, kBottomRight, 0}}));
}

}  // namespace

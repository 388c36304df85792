/*
 * Drags the ellipse, the ellipse in a rectangle and the circle through a rig and compares their
 * points afterwards. The first is held by the middles of its sides, the other two by corners. Each
 * is also moved by its body, and the grid tests show which points are snapped and which follow
 * from others.
 */
#include "support/track_rig.h"
#include "tracking/shapes/ellipse.h"
#include "tracking/shapes/ellipse_in_rectangle.h"
#include "tracking/track_geometry.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr DoubleRect kBox{20, 20, 100, 60};
constexpr CTrackGridSnap kGrid{.on = true, .cellSize = 10, .origin = {}};

TEST(EllipseTrack, ASideMovesAloneAndMayCrossItsOpposite) {
    CTrackObjectEllipse track;
    track.Init(kBox);
    TrackRig rig(track, 2);
    EXPECT_EQ(track.GetCursor({120, 40}).kind, TrackCursorKind::kSizeNS);
    EXPECT_EQ(track.GetCursor({40, 80}).kind, TrackCursorKind::kSizeWE);
    // The top ends at 200 / 2 = 100, below the bottom at 60, and the sideways motion is ignored.
    // The points keep their order, so the box stays inside out.
    rig.Drag({{120, 40}, {130, 120}, {150, 200}});
    EXPECT_EQ(rig.Take(), DragOf(0, TRACKMSG_SHAPE_EDIT, 2));
    EXPECT_THAT(track.Points(),
                ElementsAre(IsAt(60, 100), IsAt(100, 80), IsAt(60, 60), IsAt(20, 80), IsAt(60, 40)));

    EXPECT_EQ(track.HitTest({50, 125}), kNoPoint) << "in the box, but not in the ellipse";
    rig.Drag({{60, 150}, {70, 130}});
    EXPECT_EQ(rig.Take(), DragOf(4, TRACKMSG_TRACK_MOVE));
    EXPECT_THAT(BoxOf(track), IsBox(25, 50, 105, 90));
}

TEST(EllipseTrack, EveryPointSnapsOnItsOwn) {
    CTrackObjectEllipse track;
    track.Init(kBox);
    track.SetGridSnap(kGrid);
    TrackRig rig(track);
    // The right side floors from 117 to 110. The centre between 20 and 110 would be 65, but it is
    // snapped as well and lands on 60.
    rig.Drag({{100, 40}, {117, 40}});
    EXPECT_THAT(track.Points(),
                ElementsAre(IsAt(60, 20), IsAt(110, 40), IsAt(60, 60), IsAt(20, 40), IsAt(60, 40)));
    rig.Drag({{45, 35}, {58, 35}});
    EXPECT_THAT(BoxOf(track), IsBox(30, 20, 120, 60));
}

TEST(EllipseInRectangle, CornersCrossAndSnap) {
    CTrackObjectEllipseInRectangle track;
    track.Init(kBox);
    track.SetGridSnap(kGrid);
    TrackRig rig(track, 2);
    rig.Drag({{40, 40}, {200, 120}, {250, 170}});
    EXPECT_EQ(rig.Take(), DragOf(kTopLeft, TRACKMSG_SHAPE_EDIT, 2));
    EXPECT_THAT(CornerBox(track), IsBox(120, 80, 100, 60));
    EXPECT_THAT(track.Point(4), IsAt(110, 70));

    // The first step moves 5 units and is floored back to where it was. The second counts all 13
    // from the press, 120 + 13 = 133, and so reaches 130.
    rig.Drag({{210, 130}, {220, 130}, {236, 130}});
    EXPECT_THAT(CornerBox(track), IsBox(130, 80, 110, 60));
}

TEST(Circle, ScalesAboutItsCentreAndGrowsRoundFromNothing) {
    CTrackObjectCircle track;
    track.Init({60, 70, 140, 130});
    track.SetGridSnap(kGrid);
    TrackRig rig(track, 2);
    EXPECT_EQ(track.GetCursor({280, 140}).kind, TrackCursorKind::kSizeNESW);
    rig.Press({280, 140});
    // The cursor is 25 from the centre where the corner was 50, so both half sizes are halved, 40
    // by 30 to 20 by 15, and the uneven box stays uneven.
    rig.Move({200, 250});
    EXPECT_THAT(CornerBox(track), IsBox(80, 85, 120, 115)) << "a corner drag is not snapped";
    rig.Move({200, 200});
    // From no size there is no proportion to keep, so the distance of 30 becomes the radius.
    rig.Move({200, 140});
    rig.Release({200, 140});
    EXPECT_THAT(CornerBox(track), IsBox(70, 70, 130, 130));

    rig.Drag({{170, 170}, {190, 170}});
    EXPECT_THAT(CornerBox(track), IsBox(60, 50, 120, 110)) << "the centre snaps to the cursor";
}

}  // namespace

// Pies and sectors, simple or not.

#include "support/track_rig.h"
#include "tracking/point_layouts.h"
#include "tracking/shapes/pie.h"
#include "tracking/shapes/sector.h"
#include "tracking/shapes/simple_slices.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Testing;

namespace {

// Centre (100, 70); at zoom 2, window (200, 140).
constexpr DoubleRect kBox{60, 50, 140, 90};
constexpr CTrackGridSnap kGrid{.on = true, .cellSize = 10, .origin = {}};

MATCHER_P2(HasAngles, start, sweep, "") {
    *result_listener << arg.start << " and " << arg.sweep;
    return IsClose(arg.start, start) && IsClose(arg.sweep, sweep);
}

TEST(Pie, AnAngleHandleTurnsAndScales) {
    CTrackObjectPie track;
    track.Init(kBox, {0, 90});
    TrackRig rig(track, 2);
    rig.Drag({{280, 140}, {200, 20}});
    EXPECT_EQ(rig.Take(), DragOf(PiePoint::kStart, TRACKMSG_SHAPE_EDIT));
    EXPECT_THAT(CornerBox(track), IsBox(40, 40, 160, 100));
    EXPECT_THAT(track.Point(PiePoint::kStart), IsAt(100, 40));
    EXPECT_THAT(track.Point(PiePoint::kEnd), IsAt(100, 100));
    EXPECT_THAT(track.Angles(), HasAngles(-90, 180));
}

TEST(Pie, KeepsAFullSweepUntilItIsEdited) {
    CTrackObjectPie track;
    track.Init(kBox, {0, 360});
    TrackRig rig(track);
    rig.Drag({{70, 60}, {75, 65}});
    EXPECT_EQ(rig.Take(), DragOf(PiePoint::kCenter, TRACKMSG_TRACK_MOVE));
    EXPECT_THAT(track.Angles(), HasAngles(0, 360));
    rig.Drag({{65, 55}, {60, 50}});
    EXPECT_THAT(track.Angles(), HasAngles(0, 0));
}

TEST(PieAndSector, KeepTheirSliceThroughACollapsedBoxAndOnTheGrid) {
    CTrackObjectPie pie;
    CTrackObjectSector sector;
    pie.Init(kBox, {30, 100});
    sector.Init(kBox, {30, 100}, 0.4);
    for (CTrackObjectSlice* track : std::initializer_list<CTrackObjectSlice*>{&pie, &sector}) {
        TrackRig rig(*track, 2);
        rig.Drag({{120, 100}, {280, 100}, {280, 180}, {346, 246}});
        EXPECT_THAT(CornerBox(*track), IsBox(173, 123, 140, 90));
        EXPECT_THAT(track->Angles(), HasAngles(30, 100));

        track->SetGridSnap(kGrid);
        rig.Drag({{290, 195}, {300, 195}, {310, 195}});
        EXPECT_THAT(CornerBox(*track), IsBox(180, 120, 150, 90));
        rig.Drag({{360, 240}, {390, 270}});
        EXPECT_THAT(CornerBox(*track), IsBox(190, 130, 150, 90));
        EXPECT_THAT(track->Point(track->LastIndex()), IsAt(170, 110));
        EXPECT_THAT(ArcPointsOf(*track).Angles(), HasAngles(30, 100));
    }
    EXPECT_NEAR(ArcPointsOf(sector).Ratio(), 0.4, 1e-9);
}

TEST(Sector, OuterHandlesScaleAndInnerOnesSetTheRatio) {
    using namespace SectorPoint;
    CTrackObjectSector track;
    track.Init(kBox, {0, 90}, 0.5);
    TrackRig rig(track, 2);
    EXPECT_EQ(track.HitTest({200, 140}), kBody);
    EXPECT_EQ(track.HitTest({160, 120}), kBody) << "the inner corners are no handles";

    rig.Drag({{280, 140}, {200, 20}});
    EXPECT_THAT(CornerBox(track), IsBox(40, 40, 160, 100));
    EXPECT_THAT(track.Point(kInnerStart), IsAt(100, 55));
    EXPECT_THAT(track.Angles(), HasAngles(270, 180));

    rig.Take();
    rig.Drag({{200, 170}, {200, 230}});
    EXPECT_EQ(rig.Take(), DragOf(kInnerEnd, TRACKMSG_SHAPE_EDIT));
    EXPECT_NEAR(track.Ratio(), 1.5, 1e-9);
    EXPECT_THAT(CornerBox(track), IsBox(40, 40, 160, 100));
}

TEST(Sector, OnlyASoundRatioRangeBindsTheInnerHandles) {
    const struct {
        CTrackObjectSector::RatioRange range;
        double least, most;
    } cases[] = {
        {{true, 0.2, 0.8}, 0.2, 0.8}, {{false, 0.2, 0.8}, 0.1, 2}, {{true, 0.8, 0.2}, 0.1, 2},
        {{true, -1, 0.8}, 0.1, 2},    {{true, 0.2, NAN}, 0.1, 2},
    };
    for (const auto& [range, least, most] : cases) {
        CTrackObjectSector track;
        track.Init(kBox, {0, 90}, 0.5);
        track.SetRatioRange(range);
        TrackRig rig(track);
        rig.Press({120, 70});
        rig.Move({104, 70});
        EXPECT_NEAR(track.Ratio(), least, 1e-9);
        rig.Move({180, 70});
        EXPECT_NEAR(track.Ratio(), most, 1e-9);
    }
}

TEST(SimplePie, HasThreeHandlesAndGrowsAgainAfterShrinking) {
    using namespace SimplePiePoint;
    CTrackObjectPieSimple track;
    track.Init(kBox, {0, 90});
    TrackRig rig(track, 2);
    EXPECT_EQ(track.HitTest({120, 100}), kNoPoint);
    EXPECT_EQ(track.HitTest({220, 150}), kNoPoint);

    rig.Drag({{202, 142}, {220, 160}});
    EXPECT_EQ(rig.Take(), DragOf(kCenter, TRACKMSG_TRACK_MOVE));
    rig.Press({220, 200});
    rig.Move({220, 80});
    EXPECT_THAT(track.Point(kEnd), IsAt(110, 40));
    EXPECT_THAT(track.Point(kStart), IsAt(190, 80));
    for (const LONG y : {160, 170, 220}) rig.Move({220, y});
    EXPECT_THAT(track.Point(kEnd), IsAt(110, 110));
}

TEST(SimpleSector, ItsEllipsesScaleOnTheirOwn) {
    using namespace SimpleSectorPoint;
    CTrackObjectSectorSimple track;
    track.Init(kBox, {0, 90}, 0.5);
    TrackRig rig(track, 2);
    EXPECT_EQ(track.GetCursor({120, 100}), kHandleCursor);
    EXPECT_FALSE(track.OnLButtonDown({120, 100}));

    rig.Drag({{240, 140}, {80, 140}});
    EXPECT_EQ(rig.Take(), DragOf(kInnerStart, TRACKMSG_SHAPE_EDIT));
    EXPECT_THAT(track.Point(kInnerStart), IsAt(40, 70));
    EXPECT_THAT(track.Point(kOuterStart), IsAt(60, 70));
    rig.Drag({{200, 180}, {200, 160}});
    EXPECT_THAT(track.Point(kOuterStart), IsAt(80, 70));
    EXPECT_THAT(track.Point(kInnerEnd), IsAt(100, 100));
}

}  // namespace

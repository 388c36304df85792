/*
 * Feeds the points of a box through the grid snap and compares the box that comes back. The shared
 * helper also checks on each call that the centre point still lies midway between the snapped
 * corners.
 */
#include "tracking/grid_snap.h"

#include "support/track_rig.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Testing;

namespace {

DoubleRect Snapped(const CTrackGridSnap& snap, const DoubleRect& box, SnapMode mode = SnapMode::kEdit,
                   TrackType type = TRACKTYPE_RECTANGLE) {
    CTrackPoints points;
    points.Assign(BoxPoints(box));
    snap.Apply(type, points, mode);
    EXPECT_EQ(points.Point(kBoxCenter).World(), CornerBox(points).Center());
    return CornerBox(points);
}

TEST(GridSnap, FloorsToTheLineAtOrBelow) {
    // Horizontal lines lie at 3, 13 and so on, so 12.9 falls to 3 while 13 stays. A value 1e-13
    // short of 20 counts as 20, or rounding noise would cost a whole cell.
    EXPECT_THAT(Snapped({true, 10, {0, 3}}, {-0.1, 12.9, 20 - 1e-13, 13}), IsBox(-10, 3, 20, 13));
    EXPECT_THAT(Snapped({true, 100000, {}}, {-7e9 - 1, 5, 3e9 + 1, 100000}),
                IsBox(-7.0001e9, 0, 3e9, 100000));
    EXPECT_THAT(Snapped({true, 0, {}}, {1, 2, 3, 4}), IsBox(1, 2, 3, 4));
}

TEST(GridSnap, FlaggedEdgesResizeAnEditAndShiftAMoveOfRectanglesOnly) {
    const CTrackGridSnap snap{.on = true, .cellSize = 10, .origin = {}, .leftEdge = true, .bottomEdge = true};
    // An edit moves just the flagged edges, 12 to 10 and 47 to 40. A move shifts the whole box by
    // those same amounts, -2 across and -7 down, and keeps its size.
    EXPECT_THAT(Snapped(snap, {12, 12, 47, 47}), IsBox(10, 12, 47, 40));
    EXPECT_THAT(Snapped(snap, {12, 12, 47, 47}, SnapMode::kMove), IsBox(10, 5, 45, 40));
    EXPECT_THAT(Snapped(snap, {12, 12, 47, 47}, SnapMode::kEdit, TRACKTYPE_PIE), IsBox(12, 12, 47, 47));
}

}  // namespace

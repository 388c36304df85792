/*
 * Checks moving, inserting and deleting nodes and the test for straightness on bare point lists,
 * without a painter or mouse. Nodes are at indexes 0, 3 and 6 with two control points between
 * neighbours, so segment i starts at point 3 * i.
 */
#include "tracking/curves/bezier_nodes.h"

#include "tracking/curves/curve_rig.h"

using namespace Tracking;
using namespace Testing;

namespace {

CTrackPoints Curve(const Points& points) {
    CTrackPoints curve;
    curve.Assign(points);
    return curve;
}

TEST(BezierNodes, AMovedNodeKeepsAStraightSegmentStraightAndTakesACurvedOnesControlPointAlong) {
    // The first segment is straight, the second curved. Moving node 3 by (0, 30) puts points 1 and
    // 2 at the new chord's middle, (15, 15), and shifts point 4 by the same (0, 30). Index 1 is no
    // node, and -3 and 9 are out of range, so nothing moves.
    const Points before{{0, 0}, {15, 0}, {15, 0}, {30, 0}, {40, 10}, {50, 10}, {60, 0}};
    const struct {
        int index;
        Points after;
    } cases[] = {
        {0, {{30, 30}, {30, 15}, {30, 15}, {30, 0}, {40, 10}, {50, 10}, {60, 0}}},
        {3, {{0, 0}, {15, 15}, {15, 15}, {30, 30}, {40, 40}, {50, 10}, {60, 0}}},
        {6, {{0, 0}, {15, 0}, {15, 0}, {30, 0}, {40, 10}, {20, 40}, {30, 30}}},
        {1, before},
        {-3, before},
        {9, before},
    };
    for (const auto& [index, after] : cases) {
        CTrackPoints curve = Curve(before);
        MoveNode(curve, index, {30, 30});
        EXPECT_THAT(PointsOf(curve), AreAt(after)) << index;
    }
}

TEST(BezierNodes, StraightnessIsJudgedInWholeUnits) {
    // Fractions are cut off towards zero: 3.9 and -3.9 count as 3 from the chord and pass, while
    // 4.5 counts as 4 and fails. Likewise 30.9 is still within the end at 30, and 31 is not.
    EXPECT_TRUE(IsSegmentStraight(Curve({{0, 0.9}, {10, 3.9}, {30.9, -3.9}, {30, 0.9}}), 0));
    EXPECT_FALSE(IsSegmentStraight(Curve({{0, 0.9}, {10, 4.5}, {20, 0}, {30, 0.9}}), 0));
    EXPECT_FALSE(IsSegmentStraight(Curve({{0, 0}, {10, 0}, {31, 0}, {30, 0}}), 0));
    EXPECT_FALSE(IsSegmentStraight(Curve({{0, 0}, {0, 0}, {0, 0}, {0, 0}}), 0));
}

TEST(BezierNodes, AnInsertedNodeKeepsTheShape) {
    const CBezierSegment whole = WorldSegment(Curve(kWave), 1);
    CTrackPoints curve = Curve(kWave);
    InsertNode(curve, {1, 0.25});
    ASSERT_EQ(SegmentCount(curve), 3);
    for (const double t : {0.0, 0.3, 0.8, 1.0}) {
        // The split at 0.25 makes the old segment's first quarter segment 1 and the rest segment
        // 2.
        EXPECT_THAT((Points{WorldSegment(curve, 1).GetPoint(t), WorldSegment(curve, 2).GetPoint(t)}),
                    AreAt({whole.GetPoint(0.25 * t), whole.GetPoint(0.25 + 0.75 * t)}));
    }
}

TEST(BezierNodes, ADeletedNodeTakesTwoControlPointsAndTheLastSegmentStays) {
    const struct {
        int node;
        // An inner node goes with the control points on both sides, an end node with the two next
        // to it.
        std::array<int, 4> kept;
    } cases[] = {{0, {3, 4, 5, 6}}, {3, {0, 1, 5, 6}}, {6, {0, 1, 2, 3}}};
    for (const auto& [node, kept] : cases) {
        CTrackPoints curve = Curve(kWave);
        EXPECT_TRUE(DeleteNode(curve, node));
        EXPECT_FALSE(DeleteNode(curve, 0));
        EXPECT_THAT(PointsOf(curve), AreAt({kWave[kept[0]], kWave[kept[1]], kWave[kept[2]], kWave[kept[3]]}));
    }
}

}  // namespace

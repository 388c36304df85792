/*
 * Drives a curve with mouse messages and compares its points, its frame and the notifications it
 * sent. Where the press lands decides whether a drag takes a node, the line, the inner track or
 * the frame. The frame lies 5 units outside the curve and is fitted anew when a node or a bend
 * changes the shape. Screen and image coordinates agree unless a test changes the mapping. Take
 * empties the record, so an expected list covers just what came since the previous Take.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "support/keys.h"
#include "tracking/curves/curve_rig.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Testing;

namespace {

constexpr POINT kTopOfArch{110, 90};
constexpr POINT kEmptySpotInFrame{100, 190};

class CurveEditing : public CurveTest {
protected:
    // The call of GetCursor is part of the gesture: it arms the segment under the cursor, and the
    // right button then bends the armed segment. Without it the press would have nothing to bend.
    void RightDrag(POINT from, POINT to) {
        rig.Move(from);
        curve.GetCursor(from);
        rig.Send(WM_RBUTTONDOWN, from);
        rig.Move(to);
        rig.Send(WM_RBUTTONUP, to);
    }

    template <typename Map>
    static Points WaveMapped(Map map) {
        Points points = kWave;
        for (PointXY& point : points) point = map(point);
        return points;
    }
};

TEST_F(CurveEditing, ADraggedNodeRefitsTheFrame) {
    EXPECT_THAT(CornerBox(curve.Frame()), IsBox(45, 85, 295, 215));
    // The press is 2 pixels off the node at (290, 150), yet the node goes to the cursor itself,
    // with no offset kept. Its press already reports a shape edit, where a press on the frame
    // reports a grab.
    rig.Drag({{288, 152}, {350, 150}});
    EXPECT_THAT(curve.Point(6), IsAt(350, 150));
    EXPECT_THAT(CornerBox(curve.Frame()), IsBox(45, 85, 355, 215));
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_SHAPE_EDIT, 6, kId},
                                         {TRACKMSG_SHAPE_EDIT, 6, kId},
                                         {TRACKMSG_DRAG_END, 6, kId}}));
}

TEST_F(CurveEditing, ABendPullsTheNearerControlPointMore) {
    Show({{0, 100}, {100, 100}, {200, 100}, {300, 100}});
    rig.Drag({{74, 102}, {74, 112}});
    // The position on the line is the middle of the chord that was hit. x 74 lies on the chord
    // from 49/200 (73.5) to 50/200 (75), hence 49.5/200. The two control points share 2.8 times
    // the cursor's 10 pixels: 28 * 0.7525 = 21.07 for the nearer and 6.93 for the other.
    const double t = 49.5 / 200;
    EXPECT_THAT(PointsOf(curve),
                AreAt({{0, 100}, {100, 100 + 28 * (1 - t)}, {200, 100 + 28 * t}, {300, 100}}));
    EXPECT_NEAR(CornerBox(curve.Frame()).bottom, curve.GetBoundingBox()->bottom, 1e-6) << "the frame follows";
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_SHAPE_EDIT, 4, kId},
                                         {TRACKMSG_SHAPE_EDIT, -1, kId},
                                         {TRACKMSG_DRAG_END, -1, kId}}));
}

TEST_F(CurveEditing, ABendSnapsStraightNearTheChordAndGoesOnBeyondIt) {
    Show({{50, 150}, {70, 130}, {150, 130}, {170, 150}});
    // The top of this curve is at (110, 135). Moving 11 down would bring it within 4 pixels of the
    // chord at y 150, so both control points go to the chord's middle. The next move counts from
    // there: 170 - 146 = 24, added to the snapped sum of 300.
    rig.Press({110, 135});
    rig.Move({110, 146});
    EXPECT_THAT(curve.Point(1), IsAt(110, 150));
    EXPECT_THAT(curve.Point(2), IsAt(110, 150));
    rig.Move({110, 170});
    EXPECT_NEAR(curve.Point(1).y + curve.Point(2).y, 300 + 2.8 * 24, 1e-6);
}

// A pixel is on the curve when it lies less than 3 pixels from its line, 200 chords to a segment, or else by
// a node. On the outside of a bend, some of them lie past the ends of both chords that meet there.
TEST_F(CurveEditing, ThePixelsNearerThanThreeToTheLineAreOnItAlsoOutsideItsBends) {
    // The clamp makes a point beyond an end of the chord measure to that end. That covers the
    // wedge on the outside of a bend, where a pixel projects onto neither of the two chords.
    const auto distanceToChord = [](PointXY from, PointXY to, PointXY point) {
        const PointXY along = to - from;
        const double t = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0, 1.0);
        return PointDistance(from + along * t, point);
    };
    const auto distanceToLine = [&](PointXY point) {
        double nearest = INFINITY;
        for (int segment = 0; segment < 2; ++segment) {
            const auto at = [&](int i) { return kWave[3 * segment + i]; };
            PointXY from = at(0);
            for (int chord = 1; chord <= 200; ++chord) {
                const double t = chord / 200.0;
                const double s = 1 - t;
                const PointXY to = at(0) * (s * s * s) + at(1) * (3 * s * s * t) + at(2) * (3 * s * t * t) +
                                   at(3) * (t * t * t);
                nearest = std::min(nearest, distanceToChord(from, to, point));
                from = to;
            }
        }
        return nearest;
    };
    // A node is grabbed within a square, not by distance from the line, so the rule of 3 pixels
    // cannot be tested there.
    const auto byANode = [](POINT pixel) {
        return std::ranges::any_of(std::array{0, 3, 6}, [&](int node) {
            return std::abs(pixel.x - kWave[node].x) < kGrabTolerance &&
                   std::abs(pixel.y - kWave[node].y) < kGrabTolerance;
        });
    };

    int nearby = 0;
    std::vector<std::pair<POINT, double>> wrong;
    for (int y = 80; y <= 220; ++y) {
        for (int x = 40; x <= 300; ++x) {
            const POINT pixel{x, y};
            const double distance = distanceToLine(ToPointXY(pixel));
            // A pixel at exactly 3 is skipped too, because rounding could put it on either side.
            if (byANode(pixel) || std::abs(distance - 3) < 1e-9) continue;
            nearby += distance < 3;
            if (curve.FindCurvePosition(pixel).has_value() != (distance < 3))
                wrong.push_back({pixel, distance});
        }
    }
    // Makes sure the loop has really met the line; otherwise an empty list of wrong pixels would
    // say nothing.
    EXPECT_GT(nearby, 2000);
    // The streamed part runs only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_EQ(wrong.size(), 0U) << "of " << nearby << " nearby; the first at " << wrong.front().first.x
                                << ", " << wrong.front().first.y << ", " << wrong.front().second
                                << " from the line";

    rig.Drag({{110, 89}, {110, 79}});  // above the top of the arch
    EXPECT_THAT(curve.Point(0), IsAt(50, 150));
    EXPECT_LT(curve.Point(1).y + curve.Point(2).y, 140) << "bent upwards";
}

// The press splits the segment at t 99.5/200 = 0.4975, the middle of a chord beside x 15. The new
// node is therefore at 30 * 0.4975 = 14.925 and not at 15. The move to (40, 40) must leave it
// there and send nothing.
TEST_F(CurveEditing, InEditModeAPressInsertsANodeAndItsDragDoesNothing) {
    curve.SetMouseEditMode(true);
    Show({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    rig.Drag({{15, 0}, {40, 40}});
    EXPECT_THAT(PointsOf(curve),
                AreAt({{0, 0}, {4.975, 0}, {9.95, 0}, {14.925, 0}, {19.95, 0}, {24.975, 0}, {30, 0}}));
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_POINT_GRAB, 4, kId}, {TRACKMSG_DRAG_END, 4, kId}}));
}

TEST_F(CurveEditing, TheRightButtonBendsOnlyInEditMode) {
    RightDrag(kTopOfArch, {110, 80});
    EXPECT_THAT(PointsOf(curve), AreAt(kWave));
    EXPECT_THAT(rig.Take(), testing::IsEmpty());

    curve.SetMouseEditMode(true);
    RightDrag(kTopOfArch, {110, 80});
    // Ten pixels up take 2.8 * 10 = 28 from the sum of the control points' heights, as with the
    // left button. Unlike the left one, the right press sends nothing; the only shape edit comes
    // from the move.
    EXPECT_NEAR(curve.Point(1).y + curve.Point(2).y, 140 - 28, 1e-6);
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_SHAPE_EDIT, -1, kId}, {TRACKMSG_DRAG_END, -1, kId}}));
}

TEST_F(CurveEditing, ADeletionShowsAtOnceAndDisarmsTheBend) {
    curve.SetMouseEditMode(true);
    curve.GetCursor({230, 210});  // arms the segment that is about to go
    // The right press on the end node deletes it with the second segment. That segment was armed,
    // so if the arming outlived it, the following move would bend points that are gone. The
    // frame's right edge must already be at 170 + 5 when the notification redraws it.
    rig.Send(WM_RBUTTONDOWN, {290, 150});
    EXPECT_EQ(curve.Frame().Point(kBottomRight).sx, 175) << "as the notification drew it";
    rig.Move({300, 170});
    rig.Send(WM_RBUTTONUP, {300, 170});
    EXPECT_THAT(PointsOf(curve), AreAt({kWave.begin(), kWave.begin() + 4}));
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_SHAPE_EDIT, 6, kId}, {TRACKMSG_DRAG_END, -1, kId}}));
}

TEST_F(CurveEditing, TheFrameMovesTheCurveByImageDistancesAndReportsAsTrackZero) {
    // One pixel down is now two image units. The press at (100, 95) is image point (100, 190),
    // inside the frame and off the line, and a drag of (10, 10) pixels moves the curve by (10,
    // 20).
    rig.mapping.image.bottom *= 2;
    rig.Redraw();
    rig.Drag({{100, 95}, {110, 105}});
    EXPECT_THAT(PointsOf(curve), AreAt(WaveMapped([](PointXY point) { return point + PointXY{10, 20}; })));
    EXPECT_THAT(CornerBox(curve.Frame()), IsBox(55, 105, 305, 235));
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_POINT_GRAB, FramePoint::kBody, 0},
                                         {TRACKMSG_TRACK_MOVE, -1, kId},
                                         {TRACKMSG_DRAG_END, FramePoint::kBody, 0}}));
}

TEST_F(CurveEditing, TheFrameScalesTheCurveEvenWithNoMoveBeforeThePress) {
    // The top left corner (45, 85) stays put. The last position gives the factors (170 - 45) / 250
    // = 0.5 and (280 - 85) / 130 = 1.5; the stop at (200, 200) leaves no trace.
    rig.Drag({{295, 215}, {200, 200}, {170, 280}});
    EXPECT_THAT(PointsOf(curve), AreAt(WaveMapped([](PointXY point) {
                    return PointXY{45 + (point.x - 45) * 0.5, 85 + (point.y - 85) * 1.5};
                })));
}

TEST_F(CurveEditing, ATurnedFrameScalesAlongItsOwnAxesUntilANodeMoves) {
    // The turn about (170, 150) takes a point (x, y) to (320 - y, x - 20), and the frame then
    // spans x 105 to 235. Pulling its right side to 365 doubles that width from 105, which gives
    // 105 + 2 * (215 - y).
    rig.Drag({{170, 55}, {300, 152}});   // the stick snaps to a right angle
    rig.Drag({{235, 150}, {365, 150}});  // the top edge, now on the right
    EXPECT_THAT(PointsOf(curve), AreAt(WaveMapped([](PointXY point) {
                    return PointXY{105 + 2 * (215 - point.y), 150 + (point.x - 170)};
                })));

    // (235, 30) is where the first node has gone. Moving it drops the turn: the frame is upright
    // again, 5 units outside the new shape.
    rig.Drag({{235, 30}, {235, 20}});
    EXPECT_THAT(CornerBox(curve.Frame()), IsBox(110, 15, 360, 275));
}

TEST_F(CurveEditing, CtrlHoldsNodesAndBendsAndMovesByAnyHandleOfTheFrame) {
    const HeldKey ctrl(VK_CONTROL);
    EXPECT_EQ(curve.GetCursor(kTopOfArch), kMoveCursor);
    // With Ctrl held, neither the node nor the bend moves, and neither press falls through to the
    // frame. Only the third drag counts: the frame's corner moves the curve by 5 instead of
    // scaling it.
    rig.Drag({{170, 150}, {200, 100}});
    rig.Drag({kTopOfArch, {200, 100}});
    rig.Drag({{45, 85}, {50, 85}});
    EXPECT_THAT(PointsOf(curve), AreAt(WaveMapped([](PointXY point) { return point + PointXY{5, 0}; })));
}

TEST_F(CurveEditing, TheCursorGoesToANodeTheCurveTheInnerTrackAndTheFrameInThatOrder) {
    ShowWithInner(kUnscaled.CreateRectangleTrack(kInnerBox));
    // These spots overlap, so the order decides. (174, 150) is by the middle node but also in the
    // inner box, (170, 140) is on the line and in that box, and (200, 130) is a corner of the box
    // inside the frame.
    EXPECT_EQ(curve.GetCursor({174, 150}), kHandleCursor);
    EXPECT_EQ(curve.GetCursor({170, 140}), (TrackCursor{TrackCursorKind::kHand, TrackHitKind::kNothing}));
    EXPECT_EQ(curve.GetCursor({200, 130}), kHandleCursor);
    EXPECT_EQ(curve.GetCursor({170, 55}), kRotateCursor);
    EXPECT_EQ(curve.GetCursor(kEmptySpotInFrame), kMoveCursor);
    EXPECT_EQ(curve.GetCursor({170, 230}), TrackCursor{}) << "a control point is no handle";
}

TEST_F(CurveEditing, TheInnerTrackAndItsNodeFollowEachOther) {
    const auto& inner = ShowWithInner(kUnscaled.CreateRectangleTrack(kInnerBox));
    EXPECT_THAT(CornerBox(inner), IsBox(140, 130, 200, 170));

    // The box is centred on the middle node, so its move by (10, 20) takes the node from (170,
    // 150) to (180, 170). What it reports carries track -1, not the curve's 5.
    rig.Drag({{150, 160}, {160, 180}});
    EXPECT_THAT(curve.Point(3), IsAt(180, 170));
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_POINT_GRAB, -1, -1},
                                         {TRACKMSG_SHAPE_EDIT, -1, -1},
                                         {TRACKMSG_DRAG_END, kBoxCenter, -1}}));
    EXPECT_TRUE(inner.IsSilent());

    rig.Drag({{180, 170}, {150, 150}});
    EXPECT_THAT(CornerBox(inner), IsBox(120, 130, 180, 170));
}

TEST_F(CurveEditing, AnInnerTrackIsHeldByItsCentreIfItsKindHasOne) {
    const ArcAngles angles{20, 100};
    TrackPtr held[] = {
        kUnscaled.CreateEllipseTrack(kInnerBox),
        kUnscaled.CreateRectangleFixedSizeTrack(kInnerBox),
        kUnscaled.CreateRectangleFixedAspectTrack(kInnerBox),
        kUnscaled.CreateRectangleRotatableTrack(kInnerBox, 30, 0),
        kUnscaled.CreatePieTrack(kInnerBox, angles),
        kUnscaled.CreateSectorTrack(kInnerBox, angles, 0.5),
        kUnscaled.CreatePieSimpleTrack({30, 20}, 20, angles),
        kUnscaled.CreateSectorSimpleTrack({30, 20}, 20, 10, angles),
    };
    for (TrackPtr& track : held) {
        // Comparing point 0 before and after avoids knowing which point that is for a kind. A move
        // of the centre from (30, 20) to (170, 150) shifts it by (140, 130) in any case.
        const PointXY before = track->Point(0);
        const CTrackObject& inner = ShowWithInner(std::move(track));
        EXPECT_THAT(inner.Point(0) - before, IsAt(170 - 30, 150 - 20)) << inner.Type();
    }

    // A line has no centre to be held by, so it stays where it was made, and dragging its end
    // leaves the curve alone.
    const CTrackObject& line = ShowWithInner(kUnscaled.CreateLineTrack({10, 10}, {60, 10}));
    EXPECT_THAT(line.Point(0), IsAt(10, 10));
    rig.Drag({{10, 10}, {10, 30}});
    EXPECT_THAT(line.Point(0), IsAt(10, 30));
    EXPECT_THAT(PointsOf(curve), AreAt(kWave));
}

TEST_F(CurveEditing, ARotatableFixedAspectBoxRidesOnTheInnerFactorAndTurnsWithTheCurve) {
    const auto show = [&](double factor) -> const CTrackObject& {
        return ShowWithInner(kUnscaled.CreateRectangleRotatableFixedAspectTrack(kInnerBox, 0, 0), factor);
    };
    // This kind sits on one of the curve's points, not on the line: factor 0.5 gives point 1 at
    // (50, 70), where the line itself is at (110, 90). A factor beyond the curve leaves the box
    // where it was made.
    EXPECT_THAT(CornerBox(show(0.5)).Center(), IsAt(50, 70)) << "a control point";
    for (const double outside : {5.0, -1.0, 1e300}) EXPECT_EQ(CornerBox(show(outside)), kInnerBox);

    const CTrackObject& inner = show(2);
    // Going down and back must cancel out, so just the last 10 pixels to the right reach the end
    // node.
    rig.Drag({{310, 160}, {310, 170}, {310, 160}, {320, 160}});
    EXPECT_THAT(curve.Point(6), IsAt(300, 150));

    // The curve now spans x 50 to 300, which puts the frame's centre at (175, 150) and its knob
    // above that. A quarter turn takes the end node from 125 right of the centre to 125 below it.
    rig.Drag({{175, 55}, {300, 150}});
    EXPECT_THAT(CornerBox(inner).Center(), IsAt(175, 275));
    EXPECT_NEAR(TurnedBoxOf(inner).Degrees(), 90, 1e-6);
}

TEST_F(CurveEditing, AMovedCurveTakesItsFrameAndInnerTrackAlong) {
    const auto& inner = ShowWithInner(kUnscaled.CreateRectangleTrack(kInnerBox));
    static_cast<CTrackPoints&>(curve).Offset({100, 0});
    rig.Redraw();
    EXPECT_THAT(CornerBox(inner), IsBox(240, 130, 300, 170));
    EXPECT_NE(curve.HitTest({390, 150}), kNoPoint);
    // The old first node is now left of the moved frame, whose edge is at 145, so a frame left
    // behind would be hit here.
    EXPECT_EQ(curve.HitTest({50, 150}), kNoPoint);
}

TEST_F(CurveEditing, RandomInputKeepsACurveOfAnyPointCountWhole) {
    constexpr UINT kMessages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                  WM_RBUTTONUP,   WM_MOUSEMOVE, WM_MOUSEMOVE};
    // The fixed seed makes a failure repeatable.
    std::minstd_rand random(1);
    for (int count = 1; count <= 7; ++count) {
        Show({kWave.begin(), kWave.begin() + count}, nullptr, 1.5);
        for (int step = 0; step < 200; ++step) {
            const int segments = SegmentCount(curve);
            // Half the spots are on a segment, if there is one, and the others on a point, so that
            // the presses mostly find something to edit.
            const PointXY spot = segments > 0 && random() % 2
                                     ? WorldSegment(curve, random() % segments).GetPoint(0.4)
                                     : curve.Point(random() % curve.Count());
            const POINT at = rig.mapping.ToScreen(spot);
            curve.SetMouseEditMode(random() % 4 != 0);
            // Calling this only sometimes also lets a press come while an earlier spot is still
            // armed.
            if (random() % 2) curve.GetCursor(at);
            ASSERT_NO_THROW(rig.Send(kMessages[random() % std::size(kMessages)], at));
            // An insertion adds three points and a deletion takes three, so the remainder must
            // hold even for a count that makes no whole curve.
            ASSERT_EQ(curve.Count() % 3, count % 3);
            for (const PointXY point : curve.Points()) ASSERT_TRUE(std::isfinite(point.x + point.y));
        }
    }
}

}  // namespace

/*
 * Checks the resizing of a pan and zoom frame by itself, and then the whole effect with its start
 * and end frames under mouse input and in drawing. A resize holds the opposite corner, the anchor,
 * and keeps the ratio of the sides within the image. In the effect one frame is active at a time:
 * it takes the drags and stays unshaded, and a press on the other frame, a click where both
 * overlap or the wheel switches between them.
 */
#include "tracking/curves/pan_zoom.h"

#include "support/keys.h"
#include "support/track_rig.h"
#include "tracking/upright_box.h"

using namespace Tracking;
using namespace Testing;

namespace {

constexpr SIZE kImage{640, 480};
constexpr Rgb kStartColor = 0x7CFC00;
constexpr Rgb kEndColor = 0xFF0000;
constexpr Rgb kArrowColor = 0xFFFF00;

// Of a frame twice as wide as high, whose diagonal is 100.
const double kMinHeight = std::sqrt(2000.0);
// With height h, h * h + 4 * h * h = 100 * 100 gives about 44.7, and a width of 89.4.
const double kMinWidth = 2 * kMinHeight;

struct ResizeCase {
    const char* what;
    DoubleRect before;
    int corner;
    PointXY cursor;
    DoubleRect after;
};

void ExpectResize(const ResizeCase& test) {
    SCOPED_TRACE(testing::Message() << test.what << ", corner " << test.corner);
    PanZoomFrame frame;
    frame.Init(test.before);
    // Resize must answer true exactly when the frame has changed, so a refused drag is checked for
    // its answer as well as its box.
    EXPECT_EQ(frame.Resize(test.corner, test.cursor, kImage), test.after != test.before);
    const auto expected = BoxPoints(test.after);
    for (int i = kTopLeft; i <= kBottomLeft; ++i)
        EXPECT_THAT(frame.Point(i), IsAt(expected[i].x, expected[i].y));
    EXPECT_THAT(frame.Point(PanZoomFrame::kBody), IsAt(expected[kBoxCenter].x, expected[kBoxCenter].y));
}

// The same drag at the corner on the other side of the image's vertical or horizontal axis.
ResizeCase MirroredX(ResizeCase test) {
    // The sides trade places as they are mirrored, which keeps left below right: 300 to 500
    // becomes 140 to 340.
    for (DoubleRect* box : {&test.before, &test.after}) {
        *box = {kImage.cx - box->right, box->top, kImage.cx - box->left, box->bottom};
    }
    test.cursor.x = kImage.cx - test.cursor.x;
    // Corners count clockwise from the top left, 0 to 3, so the lowest bit swaps left and right.
    test.corner ^= 1;
    return test;
}

ResizeCase MirroredY(ResizeCase test) {
    for (DoubleRect* box : {&test.before, &test.after}) {
        *box = {box->left, kImage.cy - box->bottom, box->right, kImage.cy - box->top};
    }
    test.cursor.y = kImage.cy - test.cursor.y;
    // Taking the number from 3 swaps top and bottom: 0 with 3, and 1 with 2.
    test.corner = kBottomLeft - test.corner;
    return test;
}

TEST(PanZoomResize, EveryCornerKeepsTheRatioTheImageEdgeAndTheMinimumUnderBothRules) {
    // The top left corner's anchor is (500, 300), and the side that asks for the larger frame
    // leads. Cursor (400, 150) is 100 across and 150 up; the height wants 150 * 2 = 300 of width,
    // so the left side goes to 200. Cursor (200, 280) is 300 across and 20 up, so the width leads
    // to the same box.
    const DoubleRect box{300, 200, 500, 300};
    const DoubleRect smallest{500 - kMinWidth, 300 - kMinHeight, 500, 300};
    const ResizeCase cases[] = {
        {"height leads", box, kTopLeft, {400, 150}, {200, 150, 500, 300}},
        {"width leads", box, kTopLeft, {200, 280}, {200, 150, 500, 300}},
        {"level with the anchor, width leads", box, kTopLeft, {200, 300}, {200, 150, 500, 300}},
        {"height stops at its edge", {300, 50, 500, 150}, kTopLeft, {400, -40}, {200, 0, 500, 150}},
        {"width stops at its edge", box, kTopLeft, {-60, 280}, {0, 50, 500, 300}},
        {"height stops at the other edge", box, kTopLeft, {400, 10}, {0, 50, 500, 300}},
        {"width stops at the other edge", {300, 50, 500, 150}, kTopLeft, {50, 140}, {200, 0, 500, 150}},
        {"height stops at the minimum", box, kTopLeft, {495, 290}, smallest},
        {"width stops at the minimum", box, kTopLeft, {470, 295}, smallest},
        {"the side edge wins over the minimum", {20, 280, 60, 300}, kTopLeft, {55, 290}, {0, 270, 60, 300}},
        {"the top edge wins over the minimum", {460, 10, 500, 30}, kTopLeft, {470, 25}, {440, 0, 500, 30}},
    };
    for (const ResizeCase& test : cases) {
        for (const ResizeCase& mirrored :
             {test, MirroredX(test), MirroredY(test), MirroredX(MirroredY(test))}) {
            ExpectResize(mirrored);
        }
    }
}

TEST(PanZoomResize, BeyondTheAnchorSomeCornersStopAndOthersShrinkToTheMinimum) {
    // A size larger than the image is refused, not cut down: from the anchor (300, 300), a cursor
    // at y -30 asks for height 330 and so width 660, over 640, and the box stays. A size that
    // equals the image is still accepted.
    const DoubleRect box{300, 200, 500, 300};
    const ResizeCase cases[] = {
        {"height", box, kTopLeft, {510, 350}, box},
        {"width", box, kTopLeft, {600, 310}, box},
        {"height", box, kTopRight, {290, 350}, {300, 300 - kMinHeight, 300 + kMinWidth, 300}},
        {"width", box, kTopRight, {200, 310}, box},
        {"height", box, kBottomRight, {290, 150}, {300, 200, 300 + kMinWidth, 200 + kMinHeight}},
        {"width", box, kBottomRight, {200, 190}, {300, 200, 300 + kMinWidth, 200 + kMinHeight}},
        {"height", box, kBottomLeft, {510, 150}, box},
        {"width", box, kBottomLeft, {600, 190}, {500 - kMinWidth, 200, 500, 200 + kMinHeight}},
        {"wider than the image", box, kTopRight, {310, -30}, box},
        {"wider than the image", box, kBottomRight, {310, 530}, box},
        {"higher than the image", box, kBottomRight, {1300, 210}, box},
        {"higher than the image", box, kBottomLeft, {-500, 210}, box},
        {"exactly the image", {0, 0, 320, 240}, kBottomRight, {640, 480}, {0, 0, 640, 480}},
    };
    // These are not mirrored, because beyond the anchor the corners differ: the top left one stays
    // as it is where the bottom right one shrinks to the minimum.
    for (const ResizeCase& test : cases) ExpectResize(test);
}

class PanZoom : public testing::Test {
protected:
    PanZoom() {
        effect.SetImageSize(kImage);
        // The notifications expected below carry track 0 in spite of this id. Where a frame is
        // grabbed, the point index tells which: 0 for the start and 1 for the end.
        effect.SetId(7);
        Show({100, 100, 300, 200}, {280, 180, 560, 390});
    }

    void Show(const DoubleRect& start, const DoubleRect& end) {
        effect.Init(start, end);
        rig.Redraw();
    }

    CTrackEffectKenBurns effect;
    TrackRig rig{effect, 1, kImage};
};

TEST_F(PanZoom, AMoveStopsAtTheImageEdgeOnlyInItsOwnDirection) {
    // The move asks for 130 left and 780 down; each direction stops by itself, at left 0 and at
    // top 480 - 100 = 380.
    rig.Drag({{150, 120}, {20, 900}});
    EXPECT_THAT(CornerBox(effect.StartFrame()), IsBox(0, 380, 200, 480));
    EXPECT_EQ(
        rig.Take(),
        (Notifications{{TRACKMSG_POINT_GRAB, 0, 0}, {TRACKMSG_TRACK_MOVE, 0, 0}, {TRACKMSG_DRAG_END, 0, 0}}));

    // This frame already sticks out by 10 on the left. A move to the right is not held up, from
    // -10 to -7, but a move further left brings the left side to 0.
    Show({-10, 100, 190, 200}, {280, 180, 560, 390});
    rig.Drag({{100, 150}, {103, 150}});
    EXPECT_THAT(CornerBox(effect.StartFrame()), IsBox(-7, 100, 193, 200));
    rig.Drag({{100, 150}, {99, 150}});
    EXPECT_THAT(CornerBox(effect.StartFrame()), IsBox(0, 100, 200, 200));
}

TEST_F(PanZoom, APressAClickAndTheWheelChangeTheActiveFrame) {
    rig.Drag({{400, 300}, {420, 300}});
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_STATE_CHANGE, 0, 0}}))
        << "a press switches, but grabs nothing";
    EXPECT_THAT(CornerBox(effect.EndFrame()), IsBox(280, 180, 560, 390));

    // The end frame is active now, so it is the one grabbed. Releasing without a move then hands
    // over to the start frame, which is why the drag's end names 0.
    rig.Drag({{290, 190}});
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_POINT_GRAB, 1, 0}, {TRACKMSG_DRAG_END, 0, 0}}))
        << "a click where they overlap";

    rig.Send(WM_MOUSEWHEEL, {});
    // The wheel has made the end frame active again. From its anchor (280, 180) the cursor is 320
    // across, and the ratio of 4 to 3 makes the height 240, so the bottom goes to 420 and not to
    // the cursor's 400.
    rig.Drag({{560, 390}, {600, 400}});
    EXPECT_EQ(rig.Take(), (Notifications{{TRACKMSG_STATE_CHANGE, 0, 0},
                                         {TRACKMSG_POINT_GRAB, 1, 0},
                                         {TRACKMSG_SHAPE_EDIT, 1, 0},
                                         {TRACKMSG_DRAG_END, 1, 0}}));
    EXPECT_THAT(CornerBox(effect.EndFrame()), IsBox(280, 180, 600, 420));
}

TEST_F(PanZoom, CornersReachFourteenPixelsAndCtrlTurnsAnyDragIntoAMove) {
    // (86, 86) is 14 pixels from the corner in both directions and still takes it; (85, 100) is 15
    // away and outside the frame, so it finds nothing.
    EXPECT_EQ(effect.GetCursor({86, 86}), kHandleCursor);
    EXPECT_EQ(effect.GetCursor({85, 100}), TrackCursor{});
    EXPECT_EQ(effect.GetCursor({200, 200}), kMoveCursor);
    EXPECT_EQ(effect.GetCursor({400, 300}), TrackCursor{}) << "the inactive frame";

    const HeldKey ctrl(VK_CONTROL);
    EXPECT_EQ(effect.GetCursor({86, 86}), kMoveCursor);
    rig.Drag({{100, 100}, {110, 100}});
    // (20, 20) is in neither frame, yet with Ctrl held the active one moves from there.
    rig.Drag({{20, 20}, {20, 50}});
    EXPECT_THAT(CornerBox(effect.StartFrame()), IsBox(110, 130, 310, 230));
}

TEST_F(PanZoom, ABoxWithASideBelowTwoMakesItInertButItStillTakesThePress) {
    // Only the end box is too narrow, 1.5 wide, but that stops the drawing, the dragging and the
    // wheel for both. HitTest still answers a hit, even outside both boxes.
    Show({0, 0, 100, 50}, {10, 10, 11.5, 30});
    rig.Drag({{50, 25}, {80, 25}});
    rig.Send(WM_MOUSEWHEEL, {});
    EXPECT_THAT(rig.Take(), testing::IsEmpty());
    EXPECT_EQ(rig.canvas, Canvas(kImage.cx, kImage.cy));
    EXPECT_EQ(effect.GetCursor({50, 25}), TrackCursor{});
    EXPECT_NE(effect.HitTest({600, 400}), kNoPoint);
}

TEST_F(PanZoom, ShadesAllButTheActiveFrameAndBracketsThat) {
    const Canvas& canvas = rig.canvas;
    canvas.Save(L"pan-zoom");
    EXPECT_EQ(canvas.At(120, 120), 0xFFFFFFU);
    // Shading turns a channel of 0xFF into 0x9B, the white here and the red of the end frame's
    // edge further down. The edges are drawn outside their boxes, so y 98 belongs to a top at 100.
    EXPECT_EQ(canvas.At(0, 0), 0x9B9B9BU);
    EXPECT_EQ(canvas.At(639, 479), 0x9B9B9BU);
    EXPECT_EQ(canvas.At(200, 98), kStartColor);
    EXPECT_EQ(canvas.At(100, 93), kStartColor) << "bracket";
    EXPECT_EQ(canvas.At(290, 178), kEndColor) << "seen through the active frame";
    EXPECT_EQ(canvas.At(400, 178), 0x9B0000U);
    EXPECT_GT(canvas.Count(kArrowColor), 300);

    rig.Send(WM_MOUSEWHEEL, {});
    EXPECT_EQ(canvas.At(100, 93), 0x9B9B9BU);
    EXPECT_EQ(canvas.At(280, 173), kEndColor) << "bracket";

    // The centres are now (200, 150) and (224, 150), 24 apart, which leaves no arrow between them.
    Show({100, 100, 300, 200}, {124, 100, 324, 200});
    EXPECT_EQ(canvas.Count(kArrowColor), 0) << "the centres are too close";
}

TEST_F(PanZoom, DrawsTheVisibleEdgeOfAnEnormousFrame) {
    // The start frame's left side at 100 and the end frame's top at 50 are the edges that cross
    // the canvas. The other sides are far off or infinite and must not disturb these two.
    Show({100, -1e300, 1e300, 1e300}, {-1e9, 50, 1e9, HUGE_VAL});
    EXPECT_EQ(rig.canvas.At(98, 300), kStartColor);
    EXPECT_EQ(rig.canvas.At(20, 300), 0x9B9B9BU);
    EXPECT_EQ(rig.canvas.At(400, 48), kEndColor);
}

}  // namespace

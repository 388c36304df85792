/*
 * Draws on a small canvas and judges the result by counting or reading pixels, so extreme
 * coordinates, tiny arcs and huge pens are tested by what lands in the window. The pen selector is
 * tested for what it leaves selected in the device context once its scope ends.
 */
#include "tracking/drawing.h"

#include "support/track_rig.h"

using namespace Tracking;
using namespace Testing;

namespace {

TEST(Geometry, NearnessToASegmentEndsAtItsEndsAndDoesNotOverflow) {
    EXPECT_TRUE(IsNearSegment({0, 0}, {10, 0}, {10, 3}, 4));
    // The tolerance is exclusive: 4 away with a tolerance of 4 is a miss, and a segment of no
    // length has nothing near it, not even its own point.
    EXPECT_FALSE(IsNearSegment({0, 0}, {10, 0}, {5, 4}, 4));
    EXPECT_FALSE(IsNearSegment({0, 0}, {10, 0}, {-1, 0}, 4));
    EXPECT_FALSE(IsNearSegment({3, 3}, {3, 3}, {3, 3}, 4));
    // The point is about 1.4 off the diagonal, but products of these coordinates reach 4e10 and
    // would not fit in 32 bits.
    EXPECT_TRUE(IsNearSegment({-100000, -100000}, {100000, 100000}, {50, 52}, 4));
}

TEST(Drawing, VastFiguresStillPassThroughTheWindow) {
    Canvas canvas(50, 50);
    DrawSegment(canvas.DC(), {-kScreenLimit, 10}, {kScreenLimit, 10});
    EXPECT_EQ(canvas.Count(0, {0, 10, 50, 11}), 50);

    // The upper half of a circle whose top touches row 20; then the lower half, which is far away.
    constexpr int kRadius = 50000;
    const RECT box{25 - kRadius, 20, 25 + kRadius, 20 + 2 * kRadius};
    const POINT left{box.left, 20 + kRadius};
    const POINT right{box.right, 20 + kRadius};
    canvas.Fill(0xFFFFFF);
    // GDI arcs run counterclockwise by default, so left to right passes through the bottom, 100000
    // rows down. Swapping the ends gives the top, which sags under 0.01 pixel across this window.
    DrawArc(canvas.DC(), box, left, right);
    EXPECT_EQ(canvas.Count(0), 0);
    DrawArc(canvas.DC(), box, right, left);
    EXPECT_EQ(canvas.Count(0, {0, 19, 50, 22}), 50);
}

TEST(Drawing, AnArcMayBeSmallerThanAPenThatStaysInsideIt) {
    const Canvas canvas(60, 60);
    Rendering::Gdi::CGdiPen selector;
    selector.Select(canvas.DC(), 0, TRACKCOLOR_NONE, 6, PS_INSIDEFRAME);
    for (int width = 0; width < 20; ++width) {
        for (int height = 0; height < 20; ++height) {
            DrawArc(canvas.DC(), {20, 20, 20 + width, 20 + height}, {60, 30}, {60, 31});
        }
    }
    EXPECT_EQ(canvas.At(22, 22), 0U);
}

TEST(Drawing, AnAbsurdPenIsCutToAWidthThatDrawsQuickly) {
    const Canvas canvas(400, 4);
    Rendering::Gdi::CGdiPen selector;
    selector.Select(canvas.DC(), 0, TRACKCOLOR_NONE, 40000, PS_SOLID);
    DrawSegment(canvas.DC(), {0, -10}, {0, 10});
    // Ink at 240 but none at 260 puts half the pen's width between the two, so 40000 was cut to
    // roughly 500.
    EXPECT_EQ(canvas.At(240, 2), 0U);
    EXPECT_EQ(canvas.At(260, 2), 0xFFFFFFU);
}

TEST(Drawing, AStyleWithoutAPenFillsAndIsTakenOutAgain) {
    const Canvas canvas(20, 20);
    HGDIOBJ brush = GetCurrentObject(canvas.DC(), OBJ_BRUSH);
    {
        Rendering::Gdi::CGdiPen selector;
        selector.Select(canvas.DC(), TRACKCOLOR_NONE, RGB(0, 0, 255), 1, PS_SOLID);
        Rectangle(canvas.DC(), 0, 0, 11, 11);
    }
    // Without a pen, Rectangle leaves out the last row and column, so 11 by 11 fills 10 by 10.
    EXPECT_EQ(canvas.Count(0x0000FF), 100);
    EXPECT_EQ(canvas.Count(0), 0);
    EXPECT_EQ(GetCurrentObject(canvas.DC(), OBJ_BRUSH), brush);
    EXPECT_EQ(GetBkColor(canvas.DC()), RGB(255, 255, 255));
}

}  // namespace

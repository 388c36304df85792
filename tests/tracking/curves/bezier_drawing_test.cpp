/*
 * Draws a cubic Bezier curve on a canvas and checks single pixels and counts of one colour.
 * CurveTest supplies the wave and its rig; a test then adds painter layers or changes the points,
 * the mapping or the widths, and reads what the latest drawing left. Redraw paints the canvas
 * white first, so colours of an earlier state do not count.
 */
#include "tracking/curves/curve_rig.h"

using namespace Tracking;
using namespace Testing;

namespace {

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLine = 0x2060E0;
constexpr Rgb kShadow = 0x404040;
constexpr Rgb kNode = 0xFFC000;
constexpr Rgb kMarker = 0xE00080;

int Opaque(Rgb color) {
    return static_cast<int>(0xFF000000 | color);
}

class CurveDrawing : public CurveTest {
protected:
    void AddLayers(size_t count) {
        // The first three styles hold ARGB values, the last two COLORREFs with red in the low
        // byte: RGB(0xFF, 0, 0) is 0x0000FF here and 0xFF0000 on the canvas. The order matters,
        // since a layer's position decides which element it draws.
        const PainterStyle styles[] = {
            {3, PS_SOLID, Opaque(kLine), Opaque(kShadow)},   {10, PS_SOLID, Opaque(0), Opaque(kNode)},
            {14, PS_SOLID, Opaque(0), Opaque(kMarker)},      {1, PS_SOLID, RGB(0, 0x80, 0), TRACKCOLOR_NONE},
            {1, PS_SOLID, RGB(0xFF, 0, 0), TRACKCOLOR_NONE},
        };
        for (const PainterStyle& style : std::span(styles).first(count)) {
            CTrackPainter& layer = *rig.painter.layers.emplace_back(std::make_unique<CTrackPainter>());
            layer.lines = layer.points = style;
        }
        rig.Redraw();
    }

    const Canvas& canvas = rig.canvas;
};

TEST_F(CurveDrawing, EachOfFiveLayersDrawsItsElement) {
    ShowWithInner(kUnscaled.CreateRectangleTrack(kInnerBox), 1.5);
    AddLayers(5);
    canvas.Save(L"curve-five-layers");
    EXPECT_EQ(canvas.At(110, 90), kLine);
    EXPECT_EQ(canvas.At(112, 93), kShadow);
    EXPECT_EQ(canvas.At(50, 150), kNode);
    EXPECT_EQ(canvas.At(170, 150), kNode);
    EXPECT_EQ(canvas.Count(kNode, {280, 140, 300, 160}), 0) << "the end node has the arrowhead instead";
    EXPECT_EQ(canvas.At(230, 210), kMarker);
    EXPECT_EQ(canvas.At(100, 215), 0x008000U) << "frame";
    EXPECT_EQ(canvas.At(150, 170), 0xFF0000U) << "inner track";
    EXPECT_EQ(GetROP2(canvas.DC()), R2_COPYPEN);
}

TEST_F(CurveDrawing, WithoutLayersThePainterDrawsTheLineAndSquareNodes) {
    rig.painter.lines.width = 3;
    rig.painter.lines.penColor = Opaque(kLine);
    rig.painter.lines.brushColor = 0;  // transparent
    rig.canvas.Fill(0x808080);
    const auto loan = rig.painter.Borrow(canvas.DC());
    curve.Draw(rig.painter, rig.mapping);

    EXPECT_EQ(canvas.At(110, 90), kLine);
    EXPECT_EQ(canvas.At(112, 93), 0x808080U);
    // The square inverts what lies under it: 0xFF - 0x80 = 0x7F. The counted strip ends before
    // column 168 to leave out the line that runs down through the node.
    EXPECT_EQ(canvas.Count(0x7F7F7F, {160, 140, 168, 160}), 2 * 7) << "the left of the middle node's square";
}

TEST_F(CurveDrawing, TheMarkerFollowsTheInnerFactorUpToOneSegmentBeyondTheEnd) {
    AddLayers(3);
    const Points line{{20, 50}, {50, 50}, {80, 50}, {110, 50}, {140, 50}, {170, 50}, {200, 50}};
    for (const double factor : {0.0, 1.5, 2.0, 2.5}) {
        Show(line, nullptr, factor);
        // Even spacing makes x linear in the factor, 90 pixels to a segment: 2.5 gives 245, half a
        // segment past the end node at 200.
        EXPECT_EQ(canvas.At(static_cast<int>(20 + 90 * factor), 50), kMarker) << factor;
    }
    for (const double factor : {3.0, -0.5, 1e300, -1e300}) {
        Show(line, nullptr, factor);
        EXPECT_EQ(canvas.Count(kMarker), 0) << factor;
    }
}

TEST_F(CurveDrawing, AnEnormousCurveShowsJustItsVisiblePiece) {
    AddLayers(1);
    // The top of an arch that is millions of pixels wide and high, and then a way back round the window.
    Show({{200 - 4e6, 100 + 3e6},
          {200 - 4e6, 100 - 1e6},
          {200 + 4e6, 100 - 1e6},
          {200 + 4e6, 100 + 3e6},
          {1e300, -1e300},
          {-1e300, -1e300},
          {-1e300, 1e300}});
    // Halfway along the arch the offsets cancel, (3e6 - 3e6 - 3e6 + 3e6) / 8 = 0, so its top is at
    // y 100, flat across the window.
    EXPECT_EQ(canvas.Count(kLine, {0, 100, 400, 101}), 400);
    EXPECT_EQ(canvas.Count(kLine, {0, 0, 400, 97}) + canvas.Count(kLine, {0, 104, 400, 300}), 0);
}

TEST_F(CurveDrawing, DotsFarOutsideTheWindowAreSafe) {
    // At this zoom the frame's knob is at (8500, 2750), where flattening it once overflowed the stack.
    rig.mapping.image = {0, 0, 8, 6};
    // This redraws with the mapping set above, 50 pixels to a unit: even the frame's left edge is
    // at 45 * 50 = 2250.
    AddLayers(3);
    EXPECT_EQ(canvas.Count(kWhite), canvas.Width() * canvas.Height());
}

TEST_F(CurveDrawing, AnyWidthFromTheHostIsSafe) {
    AddLayers(3);
    for (const int width : {INT_MIN, -1, 0, INT_MAX}) {
        for (const auto& layer : rig.painter.layers) layer->lines.width = layer->points.width = width;
        rig.Redraw();
    }
    // INT_MAX came last, so the marker's dot at (50, 150) reaches the top of the arch.
    EXPECT_EQ(canvas.At(110, 90), kMarker);
}

TEST_F(CurveDrawing, FewerThanThreePointsDrawNothing) {
    Show({{50, 50}, {100, 100}});
    EXPECT_EQ(canvas.Count(kWhite), canvas.Width() * canvas.Height());
}

}  // namespace

/*
 * Runs a whole view, from settings to drawn pixels, and looks for grid lines and rulers by their
 * colour along single rows and columns. Options arrive as XML, as a named parameter or through
 * Change. The fixture's Render then sets the viewport, prepares the buffer, renders into it and
 * copies the pixels to a canvas for the checks. The view and the buffer last for one test, so
 * options from an earlier step stay in force until they are replaced.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <thread>

#include "rendering/view/view_params.h"
#include "support/canvas.h"

namespace ImageRendering {
namespace {

using Testing::Canvas;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Testing::Rgb;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kImage = 0x6090C0;
// Both numbers are 0xFFFF0000, once unsigned and once signed. With equal fore and back colours a
// dotted line shows no gaps.
const std::wstring kSolidRed = L" visible='1' width='1' forecolor='4294901760' backcolor='-65536'";

// A view of a plain image of 45 x 25 pixels.
class ViewOverlays : public testing::Test {
protected:
    ViewOverlays() {
        view_.SetImage({image_.data(), 45, 25});
        view_.Change([](ViewSettings& settings) { settings.backClearColor = 0xFF808080; });
    }

    // The origin is where the image's top left corner appears in the window. For a size of 130 x
    // 100, origin (24, 14) and zoom 2 the centre becomes (65 - 24) / 2 = 20.5 and (50 - 14) / 2 =
    // 18.
    Canvas Render(SIZE size, Tracking::PointXY origin, double zoom = 1) {
        const Tracking::PointXY middle{size.cx * 0.5, size.cy * 0.5};
        view_.Change([&](ViewSettings& settings) {
            settings.viewport = {(middle - origin) * (1 / zoom), zoom};
        });
        // The buffer needs its size before the view can render into it.
        buffer_.Prepare(size);
        view_.Render(buffer_);
        Canvas canvas(size.cx, size.cy);
        BlitPixels(buffer_.Pixels(), canvas.DC());
        return canvas;
    }

    // Declared before the view, so the pixels handed to SetImage are destroyed after it.
    std::vector<Pixel> image_ = std::vector<Pixel>(45 * 25, kOpaque | kImage);
    CViewManager view_;
    CBackBuffer buffer_;
};

std::vector<int> ColumnsWith(const Canvas& canvas, Rgb color, int y) {
    std::vector<int> columns;
    for (int x = 0; x < canvas.Width(); ++x) {
        if (canvas.At(x, y) == color) columns.push_back(x);
    }
    return columns;
}

std::vector<int> RowsWith(const Canvas& canvas, Rgb color, int x) {
    std::vector<int> rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        if (canvas.At(x, y) == color) rows.push_back(y);
    }
    return rows;
}

TEST_F(ViewOverlays, TheViewConvertsPointsAndLengthsWhereItsZoomAllows) {
    // The conversions start from the middle of the view, here (200, 150), so a frame of this size
    // has to be rendered first.
    Render({400, 300}, {});
    // At zoom 2, window x 201 is image x 100.5, cut to 100, and image x 201 is window x 200 + 101
    // * 2 = 402. At zoom 0 window values stay as they were, since there is nothing to divide by.
    // At -2 points are still converted, but lengths are left alone.
    const std::pair<double, std::array<int, 6>> cases[] = {
        {2, {100, 50, 402, 350, 3, 14}}, {0, {201, 150, 200, 150, 7, 0}}, {-2, {99, 50, -2, -50, 7, 7}}};
    for (const auto& [zoom, expected] : cases) {
        view_.Change([&](ViewSettings& settings) { settings.viewport = {{100, 50}, zoom}; });
        const ICoordinatSystem& system = view_;
        std::array numbers{201, 150, 201, 150, 7, 7};
        system.WindowToImage(numbers[0], numbers[1]);
        system.ImageToWindow(numbers[2], numbers[3]);
        system.WindowToImageLength(numbers[4]);
        system.ImageToWindowLength(numbers[5]);
        EXPECT_EQ(numbers, expected) << zoom;
    }
}

TEST_F(ViewOverlays, TheGridHasFourModes) {
    const struct {
        const wchar_t* mode;
        std::vector<int> columns, rows;
    } cases[] = {
        {L"", {24, 48, 72, 96}, {14, 38, 62}},
        {L"align_center='1'", {45, 69, 93}, {15, 39, 63}},
        {L"fullfill='1'", {0, 24, 48, 72, 96, 120}, {14, 38, 62, 86}},
        {L"fullfill='1' align_center='1'", {21, 45, 69, 93, 117}, {15, 39, 63, 87}},
    };
    for (const auto& [mode, columns, rows] : cases) {
        SCOPED_TRACE(testing::Message() << mode);
        // The parentheses are needed: the literal and mode are both plain pointers and could not
        // be added to each other.
        ReadGridOptionsXml(view_, L"<grid size='12' " + (mode + kSolidRed) + L"/>");
        const Canvas canvas = Render({130, 100}, {24, 14}, 2);
        // Row 30 and column 30 hold no grid line in any of the modes; a scan along a line would
        // find red everywhere.
        EXPECT_THAT(ColumnsWith(canvas, kRed, 30), ElementsAreArray(columns));
        EXPECT_THAT(RowsWith(canvas, kRed, 30), ElementsAreArray(rows));
        // Row 95 lies below the image, which ends at 64, so only a grid that fills the view
        // reaches it.
        EXPECT_EQ(canvas.At(columns[1], 95) == kRed, view_.Settings().grid.fullFill);
    }
}

TEST_F(ViewOverlays, TheGridIsNeverDenserThanTenPixelsAndKeepsItsPhaseFarFromItsOrigin) {
    ReadGridOptionsXml(view_, L"<grid" + kSolidRed + L"/>");
    // From -1073741824, steps of 10 arrive at 6. Single precision is too coarse for such steps at
    // that distance, so the first line cannot be found by adding them up in float.
    EXPECT_THAT(ColumnsWith(Render({40, 20}, {-(1 << 30), 0}, 1 << 25), kRed, 5), ElementsAre(6, 16, 26, 36));
}

TEST_F(ViewOverlays, GridLinesOfAnyWidthSpillOverTheImageByHalfOfIt) {
    for (const int width : {6, 40, 60, 150, 5000}) {
        ReadGridOptionsXml(view_, L"<grid visible='1' forecolor='-65536' backcolor='-65536' width='" +
                                      std::to_wstring(width) + L"'/>");
        // The vertical lines stand at 100 to 140.
        const std::vector<int> columns = ColumnsWith(Render({200, 100}, {100, 40}), kRed, 45);
        ASSERT_FALSE(columns.empty());
        // A width of 60 reaches from 100 - 30 = 70 to 140 + 30 - 1 = 169, and wider lines are cut
        // off at the view.
        EXPECT_EQ(columns.front(), std::max(0, 100 - width / 2)) << width;
        EXPECT_EQ(columns.back(), std::min(200, 140 + width / 2) - 1) << width;
    }
}

TEST_F(ViewOverlays, TheGridLineOnTheFarEdgeGoesBySinglePrecision) {
    ReadGridOptionsXml(view_, L"<grid size='5'" + kSolidRed + L"/>");
    for (double zoom = 2.01; zoom < 2.5; zoom += 0.01) {
        const Canvas canvas = Render({130, 80}, {0, 0}, zoom);
        size_t lines = 0;
        const auto right = view_.Layout().imageRect.right;
        // The image is nine steps wide, so a tenth line falls on its right edge. Whether it counts
        // depends on the rounding of the float sum, which is why this loop adds in float too.
        for (float x = view_.Layout().imageRect.left; x <= right; x += static_cast<float>(5 * zoom)) ++lines;
        EXPECT_EQ(ColumnsWith(canvas, kRed, 5).size(), lines) << zoom;
    }
}

TEST_F(ViewOverlays, TheDefaultGridIsDotted) {
    SetViewParam(view_, L"EnableGid", Platform::Variant(true));
    const Canvas canvas = Render({60, 40}, {5, 5});
    // One column between the horizontal lines at 5 and 15: half of its eight pixels are drawn, and
    // the others show the image.
    EXPECT_EQ(canvas.Count(kBlack, {15, 6, 16, 14}), 4);
    EXPECT_EQ(canvas.Count(kImage, {15, 6, 16, 14}), 4);
}

TEST_F(ViewOverlays, EachRulerStandsOnItsOwnEdgeAndCoversTheGrid) {
    ReadGridOptionsXml(view_, L"<grid fullfill='1'" + kSolidRed + L"/>");
    ReadRullersXml(view_, L"<rulers type='3' unit_w='80' left='1' top='1' right='1' bottom='1'/>");
    const Canvas canvas = Render({200, 160}, {30, 50});

    // Ticks stand every 40 pixels from the image's origin at 30. The marks at 15 and 185 border
    // the corners, and no tick is drawn inside a corner.
    EXPECT_THAT(ColumnsWith(canvas, kBlack, 1), ElementsAre(15, 30, 70, 110, 150, 185));
    EXPECT_THAT(ColumnsWith(canvas, kBlack, 159), ElementsAre(15, 30, 70, 110, 150, 185));
    EXPECT_THAT(RowsWith(canvas, kBlack, 1), ElementsAre(15, 50, 90, 130, 145));
    EXPECT_THAT(RowsWith(canvas, kBlack, 199), ElementsAre(15, 50, 90, 130, 145));
    // All the red lies within the inner area, so no grid line shows through a ruler.
    EXPECT_EQ(canvas.Count(kRed), canvas.Count(kRed, {16, 16, 185, 145}));

    // Labels run rightward from their tick on a horizontal ruler, and upward on a vertical one.
    const auto isBlank = [&](const RECT& area) {
        return canvas.Count(kWhite, area) == (area.right - area.left) * (area.bottom - area.top);
    };
    EXPECT_FALSE(isBlank({112, 5, 135, 14}));
    EXPECT_TRUE(isBlank({85, 5, 109, 14}));
    EXPECT_FALSE(isBlank({5, 105, 14, 129}));
    EXPECT_TRUE(isBlank({5, 133, 14, 144}));
}

TEST_F(ViewOverlays, ALoneRulerHasTwoCornersAndNoUnitName) {
    ReadRullersXml(view_, L"<rulers left='1'/>");
    const Canvas lone = Render({100, 80}, {0, 0});
    // Neither the image nor the background is white, so white counts only what the rulers paint.
    // Fully white corners therefore hold no text.
    EXPECT_EQ(lone.Count(kWhite, {0, 0, 15, 15}) + lone.Count(kWhite, {0, 66, 15, 80}), 15 * 15 + 15 * 14);
    EXPECT_EQ(lone.Count(kWhite, {16, 0, 100, 80}), 0);

    ReadRullersXml(view_, L"<rulers left='1' bottom='1'/>");
    // Where two rulers meet, the corner carries text and loses some of its white.
    EXPECT_LT(Render({100, 80}, {0, 0}).Count(kWhite, {0, 66, 15, 80}), 15 * 14);

    ReadRullersXml(view_, L"<rulers type='4' left='1' bottom='1'/>");
    EXPECT_EQ(Render({100, 80}, {0, 0}).Count(kWhite), 0);
}

TEST_F(ViewOverlays, EveryScaleIsDrawn) {
    ReadGridOptionsXml(view_, L"<grid visible='1' fullfill='1' size='5' backcolor='4278190080'/>");
    for (const wchar_t* type : {L"0", L"1", L"2", L"3"}) {
        ReadRullersXml(view_, L"<r left='1' top='1' right='1' bottom='1' align_center='1' type='" +
                                  std::wstring(type) + L"'/>");
        const Canvas canvas = Render({480, 320}, {190, 130}, 1.5);
        canvas.Save(L"rulers_" + std::wstring(type));
        // The centre is at 190 + 22.5 * 1.5 = 223.75, so the zero tick takes column 223 over the
        // ruler's full 15 rows.
        EXPECT_EQ(canvas.Count(kBlack, {223, 0, 224, 15}), 15) << "zero is at the image's centre";
    }
}

TEST_F(ViewOverlays, TheViewIsComposedEvenWithoutThePixelFrameComponent) {
    // No component can be created on a thread that has not started COM.
    std::thread([&] { EXPECT_EQ(Render({60, 40}, {5, 5}).Count(kImage), 45 * 25); }).join();
    EXPECT_EQ(buffer_.Frame(), nullptr);
}

TEST_F(ViewOverlays, AnyNumbersAreSurvived) {
    ReadRullersXml(view_, L"<r left='1' top='1' type='1'/>");
    for (const wchar_t* grid :
         {L"size='2147483647' width='1e300'", L"size='-4' width='-1e30' fullfill='1'"}) {
        ReadGridOptionsXml(view_,
                           L"<g visible='1' align_center='1' backcolor='-1' " + std::wstring(grid) + L"/>");
        for (const RenderKind kind : {RenderKind::kNearest, RenderKind::kBilinear}) {
            // The reciprocal of the smallest zoom is already infinite, so scaling by it must not
            // decide how many lines are drawn or where.
            for (const double zoom : {DBL_TRUE_MIN, 1e-9, 101.0, 1e9, 1e300, HUGE_VAL}) {
                for (const double center : {0.0, 20.0, 1e9, -1e300, double{NAN}}) {
                    view_.Change([&](ViewSettings& settings) {
                        settings.viewport = {{center, 10}, zoom};
                        settings.renderKind = kind;
                    });
                    buffer_.Prepare({50, 40});
                    // With zeros in place beforehand, a single pixel that was not written, or not
                    // written as opaque, pulls the minimum below kOpaque.
                    std::ranges::fill(buffer_.Pixels().All(), 0);
                    view_.Render(buffer_);
                    ASSERT_GE(std::ranges::min(buffer_.Pixels().All()), kOpaque) << zoom << ' ' << center;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ImageRendering

#include <limits>

#include "tracking/text/text_rig.h"

namespace {

using namespace Tracking;
using namespace Testing;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kInvertedInk = 0x00FFFF;

// Leaves only the text, its selection and its caret to be seen.
template <typename Rig>
void EditWithoutFrame(Rig& box) {
    box.rig.painter.lines.penColor = TRACKCOLOR_NONE;
    box.rig.painter.points.penColor = box.rig.painter.points.brushColor = TRACKCOLOR_NONE;
    box.BeginEditing();
}

// Looks below the knob of an upright rotatable box.
DoubleRect BoundsOf(const Canvas& canvas, Rgb color) {
    std::optional<DoubleRect> bounds;
    for (int y = 40; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) != color) continue;
            const PointXY pixel = ToPointXY({x, y});
            if (!bounds) bounds = DoubleRect::Spanning(pixel, pixel);
            bounds->Include(pixel);
        }
    }
    return bounds.value_or(DoubleRect{});
}

TEST(TextPainting, GlyphsShowOnlyWhileEditingAndInAnyFont) {
    for (const wchar_t* font : {L"Tahoma", L"No Such Family", L""}) {
        PlainText box(L"HHH", {font, 40, 0, RGB(255, 0, 0)});
        EXPECT_EQ(box.rig.canvas.Count(kInk), 0);
        EditWithoutFrame(box);
        EXPECT_GT(box.rig.canvas.Count(kInk), 100) << font;

        box.track.Options().drawText = false;
        box.rig.Redraw();
        EXPECT_EQ(box.rig.canvas.Count(kInk), 0);
        EXPECT_GT(box.rig.canvas.Count(kBlack), 40) << "the caret";
    }
}

TEST(TextPainting, GlyphsCaretAndSelectionAgreeInAllNineAlignments) {
    for (int alignment = 0; alignment < 9; ++alignment) {
        const auto [vertical, horizontal] = std::div(alignment, 3);
        SCOPED_TRACE(testing::Message() << horizontal << ", " << vertical);
        RotatableText box(L"HHH", RedText(20, horizontal << 4 | vertical << 8), {25, 25, 175, 125}, 0, 2);
        EditWithoutFrame(box);
        const DoubleRect ink = BoundsOf(box.rig.canvas, kInk);
        EXPECT_NEAR(ink.Center().x, 97 + horizontal * 103, 6);
        EXPECT_NEAR(ink.Center().y, 75 + vertical * 76, 4);

        const DoubleRect caret = BoundsOf(box.rig.canvas, kBlack);
        EXPECT_NEAR(caret.left, ink.right + 5, 4);
        EXPECT_NEAR(caret.Center().y, ink.Center().y, 4);

        box.KeyWith(VK_CONTROL, 'A');
        EXPECT_EQ(box.rig.canvas.Count(kInk), 0);
        EXPECT_EQ(BoundsOf(box.rig.canvas, kInvertedInk), ink);
        EXPECT_NEAR(BoundsOf(box.rig.canvas, kBlack).left, ink.left - 10, 4);
    }
}

TEST(TextPainting, CaretAtAWrapStaysOnTheLineThatWasClicked) {
    PlainText box(L"wrapped between", RedText(), {50, 50, 170, 250});
    EditWithoutFrame(box);
    box.Click({165, 62});
    EXPECT_NEAR(BoundsOf(box.rig.canvas, kBlack).Center().y, 62, 3);
    box.Click({52, 86});
    EXPECT_NEAR(BoundsOf(box.rig.canvas, kBlack).Center().y, 86, 3);
}

TEST(TextPainting, CaretIsBlackOnASelectionThoughTheOutlineInverts) {
    RotatableText box(L"H", RedText(40));
    box.BeginEditing();
    box.KeyWith(VK_CONTROL, 'A');
    box.RedrawOnCompatibleBitmap();
    const int x = static_cast<int>(50 + CTextFont(RedText(40)).Width(L"H") - 5);
    EXPECT_EQ(box.rig.canvas.Count(kBlack, {x - 1, 70, x + 3, 71}), 2);
    EXPECT_EQ(box.rig.canvas.At(x - 2, 70), 0xFFFFFFu);
}

TEST(TextPainting, StretchedTextFillsItsBox) {
    for (const wchar_t* text : {L"HHHHHHHH\r\nH", L"HHH HHHH HHH HHHH HHH HHHH\r\nH"}) {
        for (const double degrees : {0, 90}) {
            RotatableText box(text, RedText(3, 0x1000), {100, 60, 300, 260}, degrees);
            EditWithoutFrame(box);
            const DoubleRect ink = BoundsOf(box.rig.canvas, kInk);
            EXPECT_NEAR(degrees == 0 ? ink.Width() : ink.Height(), 188, 12) << degrees;
            EXPECT_NEAR(degrees == 0 ? ink.Height() : ink.Width(), 160, 10) << degrees;
        }
    }
}

TEST(TextPainting, ALetterStretchedFarBeyondTheWindowStillShows) {
    PlainText box(L"H", RedText(3, 0x1000), {-3800, 0, 4200, 300});
    EditWithoutFrame(box);
    EXPECT_EQ(BoundsOf(box.rig.canvas, kInk).Width(), 399) << "its crossbar";
}

TEST(TextPainting, TextIsCutAtTheBoxAndAFarLongerLineShowsItsVisiblePart) {
    PlainText low(L"HH\r\nHH\r\nHH", RedText(40), {50, 50, 350, 120});
    EditWithoutFrame(low);
    EXPECT_NEAR(BoundsOf(low.rig.canvas, kInk).bottom, 119, 1);

    const std::wstring text = std::wstring(3000, L' ') + L"H" + std::wstring(3000, L' ') + L"H";
    const double left = 100 - CTextFont(RedText(40)).GapOffset(text, 3000);
    PlainText wide(text, RedText(40), {left, 50, 1e6, 120});
    EditWithoutFrame(wide);
    EXPECT_NEAR(BoundsOf(wide.rig.canvas, kInk).Center().x, 113, 3);
}

TEST(TextPainting, SurvivesAnySizeThatAHostCanSend) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const DoubleRect boxes[] = {{-1e7, -1e7, 1e7, 1e7}, {0, 0, kInfinity, 1e300}, {NAN, 0, 300, 200},
                                {0, 0, 1e9, 1},         {50, 50, -1, -1},         {50, 50, 300, 200}};
    for (const DoubleRect& area : boxes) {
        for (const int size : {INT_MIN, 0, 1, 2000, 16000, INT_MAX}) {
            for (const int fontType : {0x110, 0x1000}) {
                RotatableText box(L"a b\r\nc", RedText(size, fontType), area, 30);
                box.BeginEditing();
                box.Click({200, 150});
                box.KeyWith(VK_CONTROL, 'A');
                box.track.GetCaretX();
                box.Key('D');
                EXPECT_EQ(box.track.Text(), L"d");
            }
        }
    }
}

}  // namespace

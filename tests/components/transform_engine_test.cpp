/*
 * Renders text through the overlay and effect renderers onto a white frame of 320 by 240 and
 * judges the result by its pixels. A test gives its look as XML keys, then compares whole
 * pictures, or measures the bounds of what is no longer white. The fixture keeps one current
 * frame: Overlay and Effect replace it before they draw, and Ink and Taken read whatever was drawn
 * last.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "rendering/frame_pixels.h"
#include "rendering/text_effects.h"

namespace ImageRendering {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;
using Tracking::DoubleRect;

constexpr Pixel kPaper = 0xFFFFFFFF;
constexpr DoubleRect kBox{40, 60, 280, 180};

// Drives the registered engine through the renderers that the control uses.
class TransformEngine : public testing::Test {
protected:
    using Picture = std::vector<Pixel>;

    void NewFrame(LONG colorSpace = PIXELFRAME_CSP_BGRA32) {
        frame_ = Platform::CreatePixelFrame({colorSpace, {320, 240}});
        std::ranges::fill(Pixels().All(), kPaper);
    }

    Picture Overlay(const wchar_t* keys, const std::wstring& text = L"Hi", const DoubleRect& box = kBox) {
        NewFrame();
        EXPECT_TRUE(RenderOverlay(keys, text, box)) << keys;
        return Taken();
    }

    // Draws on the current frame and returns the renderer's answer, so a test can choose the
    // frame's row order first or expect a refusal. Overlay would replace the frame and demand
    // success.
    bool RenderOverlay(const wchar_t* keys, const std::wstring& text, const DoubleRect& box) {
        overlay_.SetText(text);
        overlay_.SetEffectXml(Look(keys), 1);
        return overlay_.Render(*frame_.Get(), box, 1);
    }

    Picture Effect(const wchar_t* keys, const std::wstring& text, double degrees) {
        NewFrame();
        effect_.SetEffectXml(Look(keys));
        EXPECT_TRUE(effect_.Render(*frame_.Get(), text, {kBox, kBox.Center(), Tracking::ToRadians(degrees)}));
        return Taken();
    }

    // The children stand in for keys that a test does not give.
    static std::wstring Look(const wchar_t* keys) {
        // A key given here as an attribute wins over the child of the same name: font-size='40'
        // draws differently from the default look with its child of 30.
        return std::wstring(L"<look ") + keys +
               L"><font-name>Tahoma</font-name><font-size>30</font-size></look>";
    }

    PixelView Pixels() const { return PixelViewOf(*frame_.Get()); }

    Picture Taken() const {
        Picture picture;
        // Rows are taken from the top whatever their order in memory, so pictures from top-down
        // and bottom-up frames can be compared directly.
        for (int y = 0; y < Pixels().height; ++y)
            std::ranges::copy(Pixels().RowFromTop(y), back_inserter(picture));
        return picture;
    }

    // The bounds of all that is not paper; inside out when there is nothing.
    DoubleRect Ink() const {
        // With nothing drawn, the width stays at -2e9, so a check that it is above 0 also proves
        // that something was drawn.
        DoubleRect ink{1e9, 1e9, -1e9, -1e9};
        const PixelView pixels = Pixels();
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.RowFromTop(y)[x] != kPaper) ink.Include(Tracking::ToPointXY({x, y}));
            }
        }
        return ink;
    }

    Platform::ComPtr<IPixelFrame> frame_;
    CTextEffectRenderer effect_;
    CTextOverlayRenderer overlay_;
};

TEST_F(TransformEngine, DrawsTheSameInBothMetricsAndRowOrdersWithoutTheToken) {
    const Picture picture = Overlay(L"brush-color1='255'", L"a_b & 'c'");
    // The colour key holds red in its low byte, so 255 is pure red, which is 0xFFFF0000 as a
    // pixel.
    EXPECT_GT(std::ranges::count(picture, 0xFFFF0000), 50);
    EXPECT_TRUE(Effect(L"brush-color1='255'", L"a_b & 'c'", 0) == picture);
    EXPECT_TRUE(Overlay(L"", L"__init__") == Effect(L"", L"__init__", 0)) << "an overlay has no token";

    NewFrame(PIXELFRAME_CSP_BGRA32 | PIXELFRAME_CSP_BOTTOM_UP);
    RenderOverlay(L"brush-color1='255'", L"a_b & 'c'", kBox);
    EXPECT_TRUE(Taken() == picture);
}

TEST_F(TransformEngine, AlignsAndTurnsTheTextInItsRectangle) {
    const auto expectInkAt = [&](Tracking::PointXY expected) {
        EXPECT_LT(PointDistance(Ink().Center(), expected), 8) << Ink().Center().x << ", " << Ink().Center().y;
    };
    Overlay(L"");
    expectInkAt({58, 78});
    Overlay(L"font-stringalignmenthorizontal='1' font-stringalignmentvertical='1'");
    expectInkAt(kBox.Center());
    Overlay(L"font-stringalignmenthorizontal='2' font-stringalignmentvertical='2'");
    expectInkAt({262, 162});
    // The unturned ink is centred near (58, 78), which is (-102, -42) from the box's centre (160,
    // 120). A clockwise quarter turn makes that (42, -102), hence (202, 18).
    Effect(L"", L"Hi", 90);
    expectInkAt({202, 18});
}

TEST_F(TransformEngine, FollowsTheFontAndItsStyles) {
    std::vector<Picture> pictures;
    for (const wchar_t* keys :
         {L"", L"font-name='Liberation Serif'", L"font-size='40'", L"font-bold='1'", L"font-italic='1'",
          L"font-underline='1'", L"font-strikeout='1'", L"brush-alpha1='100'"}) {
        const Picture picture = Overlay(keys);
        EXPECT_GT(Ink().Width(), 0) << keys;
        // The picture must differ from those of the looks before it, the plain one included, so a
        // key that is ignored fails here.
        EXPECT_EQ(std::ranges::count(pictures, picture), 0) << keys;
        pictures.push_back(picture);
    }
    Overlay(L"font-name='No Such Family'");
    EXPECT_GT(Ink().Width(), 0);
}

TEST_F(TransformEngine, KeepsLineBreaksAndStaysInsideTheRectangle) {
    // At size 30 the height fits two lines: the pair \r\n counts as one break, and losing it would
    // leave the height of one line.
    Effect(L"", L"H\r\nH", 0);
    EXPECT_THAT(Ink().Height(), AllOf(Gt(50), Lt(70)));

    for (const wchar_t* keys : {L"font-size='0'", L"font-size='100'", L"font-size='300'"}) {
        Overlay(keys, L"High words, and many");
        // Adding the ink's corners leaves the box as it was only if they lie inside it. Empty ink
        // fails too, as its corner at 1e9 would stretch the box.
        DoubleRect both = kBox;
        both.Include({Ink().left, Ink().top});
        both.Include({Ink().right, Ink().bottom});
        EXPECT_EQ(both, kBox) << keys;
        EXPECT_GT(Ink().Width(), 150) << keys;
    }
}

TEST_F(TransformEngine, DrawsWhatFallsOnTheFrameOfARectangleOfAnySize) {
    const wchar_t* centered =
        L"font-stringalignmenthorizontal='1' font-stringalignmentvertical='1' font-underline='1'";
    // Growing the box must leave centred text where it was, around (160, 120), so the small
    // picture serves for boxes tens of thousands and billions of units wide.
    const Picture small = Overlay(centered);
    for (const double margin : {2e4, 1e9})
        EXPECT_TRUE(Overlay(centered, L"Hi", kBox.Grown(margin)) == small) << margin;

    // The end of a long line looks the same however much of it lies to the left.
    const auto endOf = [&](int words) {
        std::wstring text;
        while (words-- > 0) text += L"word ";
        return Overlay(L"font-size='24' font-stringalignmenthorizontal='2'", text + L"end",
                       {-1e6, 60, 280, 180});
    };
    // The two calls may run in either order, so the ink checked next belongs to either line. That
    // does not matter while the pictures are equal. Reaching x below 10 shows that even ten words
    // fill the frame to its left edge.
    EXPECT_TRUE(endOf(4000) == endOf(10));
    EXPECT_LT(Ink().left, 10);
}

TEST_F(TransformEngine, DrawsAtHighZoomAndRefusesWhatNoScreenCouldShow) {
    const Picture zoomed = Overlay(L"font-size='12000'", L"HHHH", {-1700, -6000, 30000, 20000});
    EXPECT_LT(std::ranges::count(zoomed, kPaper), std::ssize(zoomed));

    // One frame serves the three refusals, so the last check shows that none of them left a mark,
    // not even a partial one.
    NewFrame();
    EXPECT_FALSE(RenderOverlay(L"font-size='1e30'", L"Hi", kBox));
    EXPECT_FALSE(RenderOverlay(L"font-angle='1e300'", L"Hi", kBox));
    EXPECT_FALSE(RenderOverlay(L"", L"Hi", {-1e300, 0, 1e300, NAN}));
    EXPECT_THAT(Taken(), testing::Each(kPaper));
}

}  // namespace
}  // namespace ImageRendering

/*
 * Renders a small masked image over a patterned background and compares the result as rows of
 * letters, one letter for each pixel. Render builds the image, the mask and the target anew on
 * each call, so a case depends only on its look, its visible rectangle and its target size.
 */
#include "rendering/masked_renderer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "support/guarded_pixels.h"

using namespace ImageRendering;
using namespace Testing;

namespace {

using Rows = std::vector<std::string>;

// Renders a white 6 x 6 image whose mask leaves out only the outermost pixels, and spells the result out:
// '.' image, 'm' masked, '#' black, '1' and '2' the two background colours.
Rows Render(Appearance look, const Tracking::DoubleRect& visible, SIZE size) {
    const GuardedPixels image({6, 6}, Solid(0xFFFFFF));
    std::vector<BYTE> mask(36);
    // Sets rows 1 to 4 of columns 1 to 4, a block that looks the same from the top and from the
    // bottom.
    for (int i = 0; i < 16; ++i) mask[(1 + i / 4) * 6 + 1 + i % 4] = 1;
    // RGB keeps blue in its highest colour byte, but a pixel keeps it in the lowest, so this
    // colour is read back as 1.
    look.backColor1 = RGB(0, 0, 1);
    look.backColor2 = RGB(0, 0, 2);

    const GuardedPixels target(size, [](int, int) { return 0; });
    RenderImageMasked(image.view, {mask.data(), 6, 6, RowOrder::kBottomUp}, visible, look, target.view);
    // A colour outside this table makes at() throw, so an unexpected blend cannot pass unnoticed.
    const std::map<Pixel, char> letters{{0xFFFFFF, '.'}, {0xFF7F7F, 'm'}, {0, '#'}, {1, '1'}, {2, '2'}};
    Rows rows(size.cy);
    for (int y = 0; y < size.cy; ++y) {
        for (const Pixel pixel : target.view.RowFromTop(y)) rows[y] += letters.at(pixel);
    }
    return rows;
}

TEST(MaskedRenderer, MaskStylesFillOutlineAndPattern) {
    const auto withStyle = [](LONG style) {
        return Render({.showBorder = false, .maskStyle = style}, {0.5, 0.5, 5.5, 5.5}, {6, 6});
    };
    EXPECT_THAT(withStyle(0), testing::Each("......"));
    EXPECT_EQ(withStyle(1), (Rows{"......", ".mmmm.", ".mmmm.", ".mmmm.", ".mmmm.", "......"}));
    EXPECT_EQ(withStyle(2), (Rows{"......", ".mmmm.", ".m..m.", ".m..m.", ".mmmm.", "......"}));
    EXPECT_EQ(withStyle(4), (Rows{"......", ".mmmm.", ".m..m.", ".mm.m.", ".mmmm.", "......"}));
    EXPECT_EQ(withStyle(99), withStyle(2));
}

TEST(MaskedRenderer, ThePatternedBackgroundCountsRowsFromTheBottomAndTheImageIsOutlined) {
    // At 2.5 by 2 image units a pixel, the image starts 2.4 pixels from the left and 1.5 from the
    // top.
    EXPECT_EQ(Render({.maskStyle = 0, .backStyle = 7}, {-6, -3, 9, 3}, {6, 3}),
              (Rows{"121111", "11###1", "11#.#1"}));
}

TEST(MaskedRenderer, SurvivesASinglePixelAndAnAbsurdView) {
    EXPECT_EQ(Render({.showBorder = false, .maskStyle = 1}, {2, 2, 4, 4}, {1, 1}), Rows{"m"});
    EXPECT_EQ(Render({}, {-HUGE_VAL, NAN, HUGE_VAL, 0}, {2, 1}), Rows{"11"});
}

}  // namespace

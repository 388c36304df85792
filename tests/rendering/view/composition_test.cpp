/*
 * Composes small pictures into frames and compares them with GDI+ drawing, with sums repeated in
 * the test or with values worked out by hand. On the usual path SettingsFor turns a viewport into
 * settings, and Composed derives a layout from them and has ComposeImage write the frame. That
 * frame starts out filled with kLeftover, so pixels that were not written stay recognisable.
 * Reference takes the same settings but draws background, board and image in separate steps.
 */
#include "rendering/view/composition.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <random>

#include "rendering/pixel_bitmap.h"

namespace ImageRendering {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Pixel kBack = 0xFF203040;
constexpr Pixel kGrey = 0xFFCCCCCC;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kLeftover = 0x12345678;

struct Picture {
    Picture(int width, int height, Pixel fill) : size{width, height}, pixels(width * height, fill) {}
    // The view points into the vector and owns nothing, so it must not outlive the picture or a
    // reallocation of its pixels.
    PixelView View() { return {pixels.data(), size.cx, size.cy}; }
    // The check covers the index as a whole: an x beyond the row lands in the next row without an
    // exception.
    Pixel& At(int x, int y) { return pixels.at(y * size.cx + x); }

    SIZE size;
    std::vector<Pixel> pixels;
};

ViewSettings SettingsFor(const Viewport& viewport) {
    ViewSettings settings;
    settings.viewport = viewport;
    settings.backClearColor = kBack;
    return settings;
}

Picture Composed(Picture& image, const ViewSettings& settings, SIZE view = {67, 49}) {
    Picture frame(view.cx, view.cy, kLeftover);
    ComposeImage(image.View(), ViewLayout(view, image.size, settings.viewport), settings, frame.View());
    return frame;
}

// The slow way: a background, then a layer with the scaled image, blended by GDI+.
Picture Reference(Picture& image, const ViewSettings& settings, SIZE view = {67, 49}) {
    const auto [center, zoom] = settings.viewport;
    // The viewport's centre lies in the middle of the view. With a width of 67, centre 11 and zoom
    // 10, the image starts at 33.5 - 110 = -76.5.
    const double left = view.cx * 0.5 - center.x * zoom;
    const double top = view.cy * 0.5 - center.y * zoom;
    Picture frame(view.cx, view.cy, kBack);
    Picture layer(view.cx, view.cy, 0);
    // Converting the edges to int drops their fraction, so the image starts and ends on whole
    // pixels.
    for (int y = std::max<int>(0, top); y < std::min<int>(view.cy, top + image.size.cy * zoom); ++y) {
        for (int x = std::max<int>(0, left); x < std::min<int>(view.cx, left + image.size.cx * zoom); ++x) {
            // The squares are counted from the view's corner and not from the image's, so the
            // board stays in place when the image moves. The first square is grey.
            if (settings.options[VIEWOPT_CHECKERBOARD])
                frame.At(x, y) = (x / 16 + y / 16) % 2 ? kWhite : kGrey;
            // The scaled position is cut to a whole source pixel when it is passed to At.
            layer.At(x, y) = image.At((x - int(left)) * (1 / zoom), (y - int(top)) * (1 / zoom));
        }
    }
    Gdiplus::Bitmap source = BitmapOver(layer.View());
    Gdiplus::Bitmap target = BitmapOver(frame.View());
    // Both bitmaps lie over the pictures' own pixels, so this blends the layer straight into the
    // frame that is returned.
    Gdiplus::Graphics(&target).DrawImage(&source, 0, 0, int{view.cx}, int{view.cy});
    return frame;
}

// Compares the four bytes of a pixel, alpha included, one by one. They are converted to int first
// because an unsigned difference below zero would wrap to a huge value.
MATCHER(WithinOneLevel, "") {
    const auto [a, b] = arg;
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) <= 1;
    });
}

TEST(Composition, OnePassGivesThePixelsOfLayeredDrawing) {
    // The fixed seed repeats the same rounds on every run, so a round number in a failure message
    // can be reproduced.
    std::mt19937 random(7);
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    Picture image(41, 29, 0);
    for (Pixel& pixel : image.pixels) pixel = random();
    // Even rows become opaque and odd rows keep their random alpha, so both kinds meet in a single
    // image.
    for (int y = 0; y < 29; y += 2) {
        for (Pixel& pixel : image.View().Row(y)) pixel |= kOpaque;
    }

    for (int round = 0; round < 200; ++round) {
        const double zoom = round % 5 == 0 ? 1 : between(0.1, 6);
        // The centre may lie up to 30 pixels outside the image, which leaves part of the view, or
        // all of it, without image.
        ViewSettings settings = SettingsFor({{between(-30, 70), between(-30, 60)}, zoom});
        settings.options[VIEWOPT_CHECKERBOARD] = round % 3 != 0;
        ASSERT_THAT(Composed(image, settings).pixels,
                    testing::Pointwise(WithinOneLevel(), Reference(image, settings).pixels))
            << "round " << round;
    }
}

// With a zoom of 3 the step of 1/3 is not exact, and adding it repeatedly can put a position just
// before or just after a source boundary. The test therefore has to add in the same order as the
// composition: each row starts from a fresh product, and columns are reached by summing.
TEST(Composition, PixelsOnASourceBoundaryGoByTheRunningSum) {
    Picture image(23, 17, 0);
    // Every pixel gets its own value, so a mismatch shows which source pixel was taken instead.
    std::iota(image.pixels.begin(), image.pixels.end(), kOpaque);
    for (const double zoom : {3.0, 1.5, 10.0}) {
        const ViewSettings settings = SettingsFor({{11, 9}, zoom});
        const ViewLayout layout({67, 49}, image.size, settings.viewport);
        Picture frame = Composed(image, settings);

        const double step = 1 / zoom;
        // At zoom 10 the left edge is -76.5, cut to -76, so the first visible column starts at
        // source position 7.6.
        const double left = step * -std::trunc(layout.imageRect.left) + step * layout.clip.left;
        const double top = step * -std::trunc(layout.imageRect.top);
        for (int y = layout.clip.top; y < layout.clip.bottom; ++y) {
            // The position is an index into the whole image, row start included, so the rounding
            // of the sum also depends on the row.
            double position = std::trunc(y * step + top) * image.size.cx + left;
            for (int x = layout.clip.left; x < layout.clip.right; ++x, position += step) {
                ASSERT_EQ(frame.At(x, y), image.pixels.at(position)) << zoom << ' ' << x << ' ' << y;
            }
        }
    }
}

TEST(Composition, TheOtherScalerStartsTheViewWithAWholeSourcePixel) {
    Picture image(4, 1, 0);
    image.pixels = {kOpaque | 0, kOpaque | 1, kOpaque | 2, kOpaque | 3};
    ViewSettings settings = SettingsFor({{1.5, 0.25}, 2});
    // The image starts at 2 - 1.5 * 2 = -1, so the view begins halfway through source pixel 0 and
    // shows only one column of it.
    EXPECT_THAT(Composed(image, settings, {4, 1}).pixels,
                ElementsAre(kOpaque, kOpaque | 1, kOpaque | 1, kOpaque | 2));
    settings.options[VIEWOPT_SURFACE_RESAMPLE] = true;
    EXPECT_THAT(Composed(image, settings, {4, 1}).pixels,
                ElementsAre(kOpaque, kOpaque, kOpaque | 1, kOpaque | 1));
}

TEST(Composition, AFittedCheckerBoardHasAnEvenSize) {
    Picture image(15, 9, 0);
    ViewSettings settings = SettingsFor({{7.5, 4.5}, 1});
    settings.fitMode = true;
    // The transparent image lets the board through, and 14 x 8 pixels fit into its first square of
    // 16, so they are all grey.
    EXPECT_EQ(std::ranges::count(Composed(image, settings, {15, 9}).pixels, kGrey), 14 * 8);
}

TEST(Composition, ACopiedLayerKeepsItsAlphaAndStaysClearOfTheRulers) {
    Picture image(40, 4, 0x80FF0000);
    ViewSettings settings = SettingsFor({{20, 2}, 1});
    settings.options[VIEWOPT_COPY_IMAGE_LAYER] = true;
    settings.rullers.sides.right = true;
    Picture frame = Composed(image, settings, {44, 8});
    // The image starts at column 2, and the ruler takes the last 15 of 44 columns, which leaves 27
    // columns in each of the 4 rows.
    EXPECT_EQ(std::ranges::count(frame.pixels, 0x80FF0000), (44 - 15 - 2) * 4);
    EXPECT_EQ(std::ranges::count(frame.pixels, kBack), 44 * 8 - (44 - 15 - 2) * 4);
}

TEST(Composition, BilinearBlendsNeighboursOverTheCheckerBoard) {
    Picture image(4, 4, 0xFF000000);
    // Column 0 stays black, column 1 becomes blue, and columns 2 and 3 become transparent.
    for (int y = 0; y < 4; ++y) std::ranges::copy(std::array{0xFF0000FFu, 0u, 0u}, &image.At(1, y));
    ViewSettings settings = SettingsFor({{2, 2}, 10});
    settings.renderKind = RenderKind::kBilinear;
    Picture frame = Composed(image, settings, {60, 60});
    EXPECT_EQ(frame.At(3, 30), kBack);
    // Source column 0 covers 10 to 20, yet its middle is already about half blue: the blend
    // towards the next pixel runs across the whole column.
    EXPECT_NEAR(frame.At(15, 30) & 0xFFFFFF, 0x78, 0x10);
    // Here 44 / 16 + 30 / 16 = 2 + 1 is odd, which means white. Four rows further down the sum is
    // 4, which means grey.
    EXPECT_EQ(frame.At(44, 30), kWhite);
    EXPECT_EQ(frame.At(44, 34), kGrey);
}

TEST(Composition, BilinearIsWhatGdiPlusDrawsUpToRounding) {
    constexpr SIZE kView{131, 97};
    std::mt19937 random(1);
    for (int round = 0; round < 250; ++round) {
        Picture image(round % 7 ? 90 : 6, round % 5 ? 61 : 5, 0);
        for (Pixel& pixel : image.pixels) pixel = random() | kOpaque;
        // One translucent pixel among opaque ones makes the result depend on alpha in just a few
        // places.
        if (round % 9 == 0) image.At(image.size.cx / 2, image.size.cy / 2) &= 0x40FFFFFF;

        // Every other round has the image's edges on whole and half pixels, where rounding decides most.
        const double zoom = std::array{0.2, 0.5, 0.73, 1.0, 1.3, 2.0, 3.7, 25.0}[round / 2 % 8];
        const auto along = [&](int size) {
            return round % 2 ? random() % (2 * size) / 2.0 : random() % (97 * size) / 97.0;
        };
        ViewSettings settings = SettingsFor({{along(image.size.cx), along(image.size.cy)}, zoom});
        settings.renderKind = RenderKind::kBilinear;
        settings.options[VIEWOPT_CHECKERBOARD] = false;

        Picture expected(kView.cx, kView.cy, kBack);
        {
            // The inner scope ends the GDI+ objects before the pixels they draw into are compared.
            const auto [left, top] = settings.viewport.ToWindow({0, 0}, kView);
            Gdiplus::Bitmap source = BitmapOver(image.View());
            Gdiplus::Bitmap target = BitmapOver(expected.View());
            Gdiplus::Graphics graphics(&target);
            graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
            // The rectangle starts one pixel early and is larger than the scaled image: 90 pixels
            // at zoom 2 are drawn 182.5 wide.
            graphics.DrawImage(&source, Gdiplus::RectF(left - 1, top - 1, image.size.cx * zoom + zoom + 0.5,
                                                       image.size.cy * zoom + zoom + 0.5));
        }
        const Picture actual = Composed(image, settings, kView);
        const auto actualBytes = std::as_bytes(std::span(actual.pixels));
        const auto expectedBytes = std::as_bytes(std::span(expected.pixels));
        // Works on bytes, so i / 4 is the pixel, from which the message derives column and row.
        for (size_t i = 0; i < actualBytes.size(); ++i) {
            ASSERT_LE(std::abs(std::to_integer<int>(actualBytes[i]) - std::to_integer<int>(expectedBytes[i])),
                      3)
                << "round " << round << " at " << i / 4 % kView.cx << ", " << i / 4 / kView.cx;
        }
    }
}

TEST(Composition, NothingOfAnEarlierFrameIsLeft) {
    Picture image(4, 4, kWhite);
    for (const RenderKind kind : {RenderKind::kNearest, RenderKind::kBilinear}) {
        // The centre is so far to the right that the image lies wholly outside the view.
        ViewSettings settings = SettingsFor({{500, 2}, 1});
        settings.renderKind = kind;
        EXPECT_THAT(Composed(image, settings).pixels, Each(kBack));

        settings.viewport.center = {2, 2};
        // The background colour is written as it is, without its alpha being raised to opaque.
        settings.backClearColor = 0x00FF0000;
        EXPECT_EQ(Composed(image, settings).At(0, 0), 0x00FF0000u);
    }
}

TEST(Composition, AnUnknownRenderKindLeavesTheFrameAlone) {
    Picture image(4, 4, kWhite);
    ViewSettings settings = SettingsFor({});
    settings.renderKind = RenderKind{-1};
    EXPECT_THAT(Composed(image, settings).pixels, Each(kLeftover));
}

TEST(Composition, ADeepZoomStillShowsTheRightPixel) {
    Picture image(300, 200, kWhite);
    // The view shows a tiny part of one source pixel. The block around it has a single colour, so
    // bilinear blending with neighbours cannot change the result.
    for (int y = 190; y < 200; ++y) std::fill_n(&image.At(290, y), 10, 0xFF008000);
    for (const auto& [kind, zoom] : {std::pair{RenderKind::kNearest, 1e12}, {RenderKind::kBilinear, 5000}}) {
        ViewSettings settings = SettingsFor({{296.5, 196.5}, zoom});
        settings.renderKind = kind;
        EXPECT_THAT(Composed(image, settings).pixels, Each(0xFF008000)) << zoom;
    }
}

}  // namespace
}  // namespace ImageRendering

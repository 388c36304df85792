/*
 * Compares RenderImageZoomed with a slow reference, pixel by pixel, over a grid of zooms, centres,
 * target sizes and modes, then feeds it zooms and centres that cannot be drawn and expects plain
 * background. Image and target both end at a guard page, so reading or writing past the end
 * crashes the test. Reference fixes the rounding as well as the geometry, so a change of rounding
 * in the renderer needs the same change here.
 */
#include "rendering/zoomed_renderer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/guarded_pixels.h"

using namespace ImageRendering;
using namespace Testing;

namespace {

// The same colour as backColor1 in Look, which as a COLORREF holds red in its lowest byte.
constexpr Pixel kBackground = 0xFF302010;
constexpr SIZE kImage{37, 23};

Pixel Noise(int x, int y) {
    return (x * 7919U + y * 104729U + 1) * 2654435761U;
}

Appearance Look(LONG interpolation) {
    return {.interpolation = interpolation, .backColor1 = RGB(0x30, 0x20, 0x10)};
}

// The slow and obvious way to find one pixel, with y counted from the bottom.
Pixel Reference(ConstPixelView image, const Viewport& view, bool bilinear, SIZE target, int x, int y) {
    // Zoom 1, size 61, image size 37 and edge 18.5 give drawn = 49 - 12 = 37 and start = 12, so 12
    // to 48 are inside, or 12 to 47 when bilinear.
    const auto locate = [&](int at, int size, int imageSize, double edge) -> std::optional<double> {
        const double half = imageSize * view.zoom / 2;
        const int drawn = static_cast<int>(size / 2.0 + half) - static_cast<int>(size / 2.0 - half);
        const double start = size / 2.0 - edge * view.zoom;
        const int end = std::min(size, static_cast<int>(start + drawn)) - bilinear;
        if (at < static_cast<int>(start) || at >= end) return std::nullopt;
        // The cast rounds towards zero: a start of -9.8 counts as -9, so pixel 0 reads from 9 at
        // zoom 1.
        return (at - static_cast<int>(start)) * (1 / view.zoom);
    };
    const auto u = locate(x, target.cx, image.width, view.center.x);
    const auto v = locate(y, target.cy, image.height, image.height - view.center.y);
    if (!u || !v) return kBackground;

    const auto source = [&](int right, int up) {
        return image.RowFromBottom(
            std::min(static_cast<int>(*v) + up,
                     image.height - 1))[std::min(static_cast<int>(*u) + right, image.width - 1)];
    };
    if (!bilinear) return source(0, 0);

    const auto mix = [](int a, int b, double at) {
        return static_cast<int>(a + (b - a) * (at - std::floor(at)));
    };
    Pixel result = kOpaque;
    // Truncates after mixing across and again after mixing upwards, so swapping the two could
    // change the last bit.
    for (const int shift : {0, 8, 16}) {
        const auto row = [&](int up) {
            return mix(source(0, up) >> shift & 0xFF, source(1, up) >> shift & 0xFF, *u);
        };
        result |= mix(row(0), row(1), *v) << shift;
    }
    return result;
}

TEST(ZoomedRenderer, MatchesThePlainLoop) {
    const GuardedPixels image(kImage, Noise);
    // The steps of these zooms are exact in a float, so that not even rounding can differ.
    for (const double zoom : {1.0, 2.0, 8.0, 0.5, 0.8, 4 / 3.0}) {
        for (const Tracking::PointXY center :
             {Tracking::PointXY{18.5, 11.5}, {0, 0}, {40.3, 20.7}, {-500, 3}}) {
            for (const SIZE size : {SIZE{61, 40}, {14, 9}, {1, 1}}) {
                // The mode also serves as Reference's bool, which needs kNearest to be 0.
                for (const LONG mode : {kNearest, kBilinear}) {
                    const GuardedPixels target(size, Solid(0xBADBAD));
                    RenderImageZoomed(image.view, {center, zoom}, Look(mode), target.view);
                    for (int i = 0; i < size.cx * size.cy; ++i) {
                        ASSERT_EQ(target.view.All()[i],
                                  Reference(image.view, {center, zoom}, mode, size, i % size.cx, i / size.cx))
                            << "zoom " << zoom << ", centre " << center.x << ", mode " << mode << ", pixel "
                            << i;
                    }
                }
            }
        }
    }
}

TEST(ZoomedRenderer, AnAbsurdViewDrawsTheBackground) {
    const GuardedPixels image(kImage, Noise);
    // 1e308 overflows once multiplied by the image size, and 1e-320 has an infinite reciprocal.
    const Viewport views[] = {{{5, 5}, 0},        {{5, 5}, -2},    {{5, 5}, NAN},
                              {{5, 5}, HUGE_VAL}, {{5, 5}, 1e308}, {{5, 5}, 1e-320},
                              {{NAN, 5}, 1},      {{5, 1e300}, 1}, {{-HUGE_VAL, 5}, 1}};
    for (const Viewport& view : views) {
        for (const LONG mode : {kNearest, kBilinear}) {
            const GuardedPixels target({9, 7}, Solid(0xBADBAD));
            RenderImageZoomed(image.view, view, Look(mode), target.view);
            EXPECT_EQ(std::ranges::count(target.view.All(), kBackground), 9 * 7)
                << view.zoom << ", " << view.center.x;
        }
    }
}

}  // namespace

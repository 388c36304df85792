/*
 * Covers the choice of a size for square pixels and the resampling of a frame into the store,
 * where the value of a pixel tells which source column and row it was read from.
 */
#include "rendering/image_store.h"

#include <gmock/gmock.h>

#include "support/guarded_pixels.h"

using namespace ImageRendering;
using namespace Testing;

namespace {

TEST(ImageStore, OnlyEverShrinksASideToMakePixelsSquare) {
    const struct {
        SIZE frame;
        double aspect;
        std::pair<LONG, LONG> expected;
    } cases[] = {{{720, 480}, 2, {720, 360}},
                 {{720, 576}, 1, {576, 576}},
                 {{640, 480}, 4 / 3.0, {640, 480}},
                 {{4, 4}, 8, {4, 0}}};
    // For 720 x 480 at aspect 2 the height becomes 720 / 2 = 360, while 4 / 8 leaves a height of
    // 0.
    for (const auto& [frame, aspect, expected] : cases) {
        const SIZE size = SquarePixelSize(frame, aspect);
        EXPECT_EQ(std::pair(size.cx, size.cy), expected);
    }
}

TEST(ImageStore, ResamplesFromEdgeToEdgeWithoutOverflowing) {
    const GuardedPixels frame(
        {70000, 4}, [](int x, int y) { return x * 4 + y; }, RowOrder::kTopDown);
    ImageStore store;
    // Multiplying the two widths gives 4.2 billion, beyond a signed 32-bit integer.
    store.Load(frame.view, {60000, 3});
    EXPECT_EQ(store.Pixels().RowFromTop(0).front(), 0U);
    EXPECT_EQ(store.Pixels().RowFromTop(1).front(), 1U);
    EXPECT_EQ(store.Pixels().RowFromTop(2).back(), 69999U * 4 + 3);

    store.Load(frame.view, {5, 0});
    EXPECT_FALSE(store.HasImage());
}

}  // namespace

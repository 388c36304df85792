/*
 * Blends tiny pictures into a 40 x 40 target and checks which pixels changed and what they became.
 * Each call of Blend first resets the target to kOpaque, so a test can blend repeatedly and
 * Painted counts the latest picture alone.
 */
#include "rendering/picture_blend.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace ImageRendering {
namespace {

using testing::Each;
using testing::ElementsAre;
using Tracking::DoubleRect;

constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kGreen = 0xFF00FF00;
constexpr Pixel kBlue = 0xFF0000FF;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kQuadrants[] = {kRed, kGreen, kBlue, kWhite};

class PictureBlend : public testing::Test {
protected:
    static constexpr int kSide = 40;

    void Blend(ConstPixelView picture, const DoubleRect& box, double degrees = 0) {
        std::ranges::fill(pixels_, kOpaque);
        // The pivot is the centre of the box, so turning never moves the middle of the picture.
        BlendPicture(picture, {box, box.Center(), Tracking::ToRadians(degrees)},
                     {pixels_.data(), kSide, kSide});
    }
    Pixel At(int x, int y) const { return pixels_[y * kSide + x]; }
    // Gives top left, top right, bottom left and bottom right, with the right and bottom edges of
    // the area exclusive.
    std::vector<Pixel> Corners(const RECT& area) const {
        return {At(area.left, area.top), At(area.right - 1, area.top), At(area.left, area.bottom - 1),
                At(area.right - 1, area.bottom - 1)};
    }
    // A blended pixel that ends up equal to kOpaque would not be counted, so the pictures need
    // other colours.
    int Painted() const { return kSide * kSide - static_cast<int>(std::ranges::count(pixels_, kOpaque)); }

    std::vector<Pixel> pixels_ = std::vector<Pixel>(kSide * kSide);
};

TEST_F(PictureBlend, FillsExactlyItsBoxUprightInEitherRowOrder) {
    Blend({kQuadrants, 2, 2}, {5, 10, 26, 20});
    EXPECT_EQ(Painted(), 21 * 10);
    EXPECT_THAT(Corners({5, 10, 26, 20}), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // The centre of column 15 is 15.5, the exact middle of a box from 5 to 26.
    EXPECT_EQ(At(15, 19), 0xFF8080FF) << "halfway from blue to white";

    Blend({kQuadrants, 2, 2, RowOrder::kBottomUp}, {5, 10, 26, 20});
    EXPECT_THAT(Corners({5, 10, 26, 20}), ElementsAre(kBlue, kWhite, kRed, kGreen));
}

TEST_F(PictureBlend, TurnsClockwiseAboutThePivot) {
    Blend({kQuadrants, 2, 2}, {10, 15, 30, 25}, 90);
    EXPECT_EQ(Painted(), 20 * 10);
    // The 20 x 10 box now stands upright around (20, 20), and blue has moved from the bottom left
    // to the top left.
    EXPECT_THAT(Corners({15, 10, 25, 30}), ElementsAre(kBlue, kRed, kWhite, kGreen));

    Blend({kQuadrants, 2, 2}, {10, 15, 30, 25}, 30);
    EXPECT_NEAR(Painted(), 20 * 10, 4);
}

TEST_F(PictureBlend, BlendsByAlphaAndTransparentPixelsTintNothing) {
    const Pixel picture[] = {0x80FF0000, 0x0000FF00};
    Blend({picture, 2, 1}, {0, 0, 21, 1});
    // In the middle, half of alpha 0x80 is left, and green has no weight because its own alpha is
    // 0.
    EXPECT_THAT((std::vector{At(0, 0), At(10, 0), At(20, 0)}), ElementsAre(0xFF800000, 0xFF400000, kOpaque));
}

TEST_F(PictureBlend, AnyBoxCostsOnlyWhatShows) {
    Blend({&kRed, 1, 1}, {-1e12, -1e12, 1e12, 1e12}, 30);
    EXPECT_THAT(pixels_, Each(kRed));

    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // These boxes are narrower than a pixel, beside the target, ending at its corner, infinite or
    // not a number.
    for (const DoubleRect& box :
         {DoubleRect{5, 5, 5.9, 30}, DoubleRect{50, 0, 90, 30}, DoubleRect{-50, -50, 0, 0},
          DoubleRect{-kInfinity, 0, kInfinity, 30}, DoubleRect{0, 0, NAN, 30}}) {
        Blend({&kRed, 1, 1}, box);
        EXPECT_EQ(Painted(), 0) << box.left;
    }
}

}  // namespace
}  // namespace ImageRendering

/*
 * Draws a scaled and turned picture over the target. BlendPicture works backwards: it turns the
 * centre of each target pixel within VisibleBounds back by the angle, scales it to a picture
 * position and, if that lies in the picture, mixes the four nearest pixels over what the target
 * holds. The weights are integers that add up to kWhole, the background taking what transparency
 * leaves.
 */
#include "rendering/picture_blend.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace ImageRendering {
namespace {

using Tracking::PointXY;

// A position between two pixels is told in this many steps, so the weights of four add up to its square.
constexpr int kStepBits = 7;
constexpr int kSteps = 1 << kStepBits;
// At 16384 a weight still fits the signed 16 bits that _mm_madd_epi16 multiplies.
constexpr int kWhole = kSteps * kSteps;

// The two pixels of a row or column whose centres lie around a position in it.
struct Neighbours {
    int first;
    int second;
    int stepsToSecond;

    // The centre of pixel 3 is at 3.5, so position 3.75 gives pixels 3 and 4 with 32 of 128 steps.
    // Before the first centre or after the last, one pixel counts alone.
    Neighbours(double position, int count) {
        const double index = std::max(position - 0.5, 0.0);
        first = static_cast<int>(index);
        second = std::min(first + 1, count - 1);
        stepsToSecond = _mm_cvtsd_si32(_mm_set_sd((index - first) * kSteps));  // rounds
    }
};

// Sums up weighted pixels over a background, which gets the weight that their transparency leaves over. So
// the colour of a transparent pixel tints nothing.
class Blend {
public:
    // The alpha moves into the weight: at full weight, an alpha of 128 leaves 8224 for the pixel
    // and 8160 for the background.
    void Add(Pixel a, int weightOfA, Pixel b, int weightOfB) {
        AddAsTheyAre(a | kOpaque, ByAlpha(a, weightOfA), b | kOpaque, ByAlpha(b, weightOfB));
    }

    Pixel Over(Pixel background) {
        // ByAlpha rounds down, so the remainder is never negative, and it brings the total to
        // kWhole, by which the shift divides.
        AddAsTheyAre(background, kWhole - covered_, 0, 0);
        const __m128i words = _mm_packs_epi32(_mm_srai_epi32(sums_, 2 * kStepBits), _mm_setzero_si128());
        return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }

private:
    static int ByAlpha(Pixel pixel, int weight) { return static_cast<int>((pixel >> 24) * weight / 255); }

    void AddAsTheyAre(Pixel a, int weightOfA, Pixel b, int weightOfB) {
        // Puts the matching channels of both pixels side by side, so one instruction gives a *
        // weightOfA + b * weightOfB for each channel.
        const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b));
        const __m128i pairs = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
        sums_ = _mm_add_epi32(sums_, _mm_madd_epi16(pairs, _mm_set1_epi32(weightOfB << 16 | weightOfA)));
        covered_ += weightOfA + weightOfB;
    }

    __m128i sums_ = _mm_set1_epi32(kWhole / 2);  // of B, G, R and A; the half rounds them
    int covered_ = 0;
};

Pixel SampleOver(const Pixel* topRow, std::ptrdiff_t stride, Neighbours columns, Neighbours rows,
                 Pixel pixel) {
    const Pixel* upper = topRow + rows.first * stride;
    const Pixel* lower = topRow + rows.second * stride;
    const int right = columns.stepsToSecond;
    const int left = kSteps - right;
    const int down = rows.stepsToSecond;
    const int up = kSteps - down;
    Blend blend;
    blend.Add(upper[columns.first], left * up, upper[columns.second], right * up);
    blend.Add(lower[columns.first], left * down, lower[columns.second], right * down);
    return blend.Over(pixel);
}

RECT VisibleBounds(const Tracking::TurnedBox& place, PixelView target) {
    const auto turned = [&](double x, double y) { return RotatePoint({x, y}, place.pivot, place.angle); };
    const Tracking::DoubleRect& box = place.box;
    auto bounds = Tracking::DoubleRect::Spanning(turned(box.left, box.top), turned(box.right, box.bottom));
    bounds.Include(turned(box.right, box.top));
    bounds.Include(turned(box.left, box.bottom));
    const auto within = [](double value, int size) {
        return std::max(Platform::SaturateToInt(value, size), 0);
    };
    return {within(bounds.left, target.width), within(bounds.top, target.height),
            within(bounds.right + 1, target.width), within(bounds.bottom + 1, target.height)};
}

}  // namespace

void BlendPicture(ConstPixelView picture, const Tracking::TurnedBox& place, PixelView target) {
    const Tracking::DoubleRect& box = place.box;
    if (picture.IsEmpty() || target.IsEmpty() || !(box.Width() >= 1 && box.Height() >= 1)) return;

    const auto toPicture = [&](PointXY distance) {
        return PointXY{distance.x * picture.width / box.Width(), distance.y * picture.height / box.Height()};
    };
    // A step to the right in the target is the same step in the picture everywhere, so it is
    // turned once, about the origin. An unturned picture of 200 pixels in a box of 100 steps by 2.
    const PointXY step = toPicture(Tracking::RotatePoint({1, 0}, {}, -place.angle));
    const Pixel* topRow = picture.RowFromTop(0).data();
    // Bottom-up rows lie in reverse, so going down the picture goes back in memory.
    const std::ptrdiff_t stride = picture.order == RowOrder::kTopDown ? picture.width : -picture.width;
    const RECT bounds = VisibleBounds(place, target);
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const std::span<Pixel> row = target.RowFromTop(y);
        const PointXY rowStart = Tracking::RotatePoint({0.5, y + 0.5}, place.pivot, -place.angle);
        const PointXY origin = toPicture(rowStart - PointXY{box.left, box.top});
        for (int x = bounds.left; x < bounds.right; ++x) {
            const PointXY at = origin + step * x;
            // The bounds enclose the turned box, so their corners can fall outside the picture;
            // Neighbours relies on this test for valid indices.
            if (at.x >= 0 && at.x < picture.width && at.y >= 0 && at.y < picture.height) {
                row[x] = SampleOver(topRow, stride, {at.x, picture.width}, {at.y, picture.height}, row[x]);
            }
        }
    }
}

}  // namespace ImageRendering

/*
 * Scales in two stages: source rows are first stretched to the target's columns as floats, then
 * two stretched rows are mixed into each target row. StretchBilinear keeps just two stretched rows
 * and reuses them as it goes down the target, since neighbouring target rows often need the same
 * source rows.
 */
#include "rendering/bilinear.h"

#include <emmintrin.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/numbers.h"

namespace ImageRendering {
namespace {

// One source row, interpolated for each target column: four floats to a pixel.
class StretchedRow {
public:
    explicit StretchedRow(size_t count) : channels_(count * 4) {}

    int SourceRow() const { return sourceRow_; }
    __m128 At(size_t index) const { return _mm_loadu_ps(&channels_[index * 4]); }

    void Load(ConstPixelView image, int sourceRow, std::span<const Tap> taps) {
        // The row number is the only key, so one object must stay with one image and one set of
        // columns.
        if (std::exchange(sourceRow_, sourceRow) == sourceRow) return;
        const Pixel* from = image.RowFromTop(sourceRow).data();
        float* to = channels_.data();
        for (const Tap& tap : taps) {
            const __m128i mixed = Mix(Unpack(from[tap.low]), Unpack(from[tap.high]), _mm_set1_ps(tap.weight));
            _mm_storeu_ps(to, _mm_cvtepi32_ps(mixed));
            to += 4;
        }
    }

    // Truncates, as both stages of the interpolation do.
    static __m128i Mix(__m128 low, __m128 high, __m128 weight) {
        return _mm_cvttps_epi32(_mm_add_ps(low, _mm_mul_ps(_mm_sub_ps(high, low), weight)));
    }

private:
    static __m128 Unpack(Pixel pixel) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(pixel));
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
    }

    std::vector<float> channels_;
    int sourceRow_ = -1;
};

// Answers whether all of the mixed pixels came out opaque. They are stored as if they had.
bool MixRows(const StretchedRow& low, const StretchedRow& high, float weight, std::span<Pixel> target) {
    const __m128 weights = _mm_set1_ps(weight);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(kOpaque));
    // Starts as the alpha bits alone, so colours never count. One alpha of 254 clears a bit here
    // for good, and the final comparison fails.
    __m128i commonBits = alphas;
    const auto mixed = [&](size_t x) { return StretchedRow::Mix(low.At(x), high.At(x), weights); };
    const auto packed = [&](__m128i a, __m128i b, __m128i c, __m128i d) {
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        commonBits = _mm_and_si128(commonBits, bytes);
        return _mm_or_si128(bytes, alphas);
    };

    size_t x = 0;
    for (; x + 4 <= target.size(); x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&target[x]),
                         packed(mixed(x), mixed(x + 1), mixed(x + 2), mixed(x + 3)));
    }
    for (; x < target.size(); ++x) {
        // Fills all four places with the same pixel, so that the alpha check sees no stray values.
        const __m128i one = mixed(x);
        target[x] = _mm_cvtsi128_si32(packed(one, one, one, one));
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(commonBits, alphas)) == 0xFFFF;
}

}  // namespace

Tap Tap::At(double position, int last) {
    // With `last` at 9, position 2.25 gives pixels 2 and 3 at weight 0.25, and position 12 gives
    // pixel 9 twice.
    const int low = std::clamp(Platform::SaturateToInt(position), 0, last);
    return {low, std::min(low + 1, last), static_cast<float>(std::clamp(position - low, 0.0, 1.0))};
}

bool StretchBilinear(ConstPixelView image, std::span<const Tap> columns, std::span<const Tap> rows,
                     PixelView target, POINT corner) {
    StretchedRow low(columns.size());
    StretchedRow high(columns.size());
    bool opaque = true;
    for (int y = corner.y; const Tap& row : rows) {
        // After rows 4 and 5 may come 5 and 6: the swap puts 5 in `low`, whose Load returns at
        // once, and only 6 is stretched.
        if (high.SourceRow() == row.low) std::swap(low, high);
        low.Load(image, row.low, columns);
        high.Load(image, row.high, columns);
        // `&=` does not short-circuit, so rows are still written after a transparent one.
        opaque &= MixRows(low, high, row.weight, target.RowFromTop(y++).subspan(corner.x, columns.size()));
    }
    return opaque;
}

}  // namespace ImageRendering

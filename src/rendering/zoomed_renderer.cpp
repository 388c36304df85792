#include "rendering/zoomed_renderer.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tracking/drawing.h"

// Rows are counted from the bottom throughout this file.

namespace ImageRendering {
namespace {

using Platform::SaturateToInt;

// The target pixels that the image covers along one axis, and where in the image each of them lies.
struct Run {
    int first = 0;
    int end = 0;
    double shift = 0;
    double scale = 0;
    int lastSource = 0;

    // `edge` is the image coordinate in the middle of the target, counted from the image's low edge.
    static Run Along(int targetSize, int imageSize, double edge, double zoom) {
        const double middle = targetSize / 2.0;
        const double half = imageSize * zoom / 2;
        const double drawnSize = std::trunc(middle + half) - std::trunc(middle - half);
        const double start = middle - edge * zoom;
        if (!(drawnSize > 0) || !std::isfinite(start + drawnSize)) return {};
        const int first = std::clamp(SaturateToInt(start), 0, targetSize);
        const int end = std::clamp(SaturateToInt(start + drawnSize), first, targetSize);
        return {first, end, -std::trunc(start), 1 / zoom, imageSize - 1};
    }

    int Count() const { return end - first; }
    bool Covers(int index) const { return index >= first && index < end; }
    double Position(int index) const { return (index + shift) * scale; }
    int SourceAt(double position) const { return std::clamp(SaturateToInt(position), 0, lastSource); }
};

void FillAround(PixelView target, const Run& columns, const Run& rows, Pixel background) {
    for (int y = 0; y < target.height; ++y) {
        const auto row = target.RowFromBottom(y);
        std::ranges::fill(row.first(rows.Covers(y) ? columns.first : columns.end), background);
        std::ranges::fill(row.subspan(columns.end), background);
    }
}

void CopyZoomedNearest(ConstPixelView image, PixelView target, const Run& columns, const Run& rows) {
    std::vector<int> sourceColumns(columns.Count());
    double position = columns.Position(columns.first);
    for (int& column : sourceColumns) {
        column = columns.SourceAt(position);
        position += columns.scale;
    }

    for (int y = rows.first; y < rows.end; ++y) {
        const Pixel* from = image.RowFromBottom(rows.SourceAt(rows.Position(y))).data();
        Pixel* to = target.RowFromBottom(y).data() + columns.first;
#pragma GCC unroll 8
        for (const int column : sourceColumns) *to++ = from[column];
    }
}

// The two source pixels around a position, and the weight of the second.
struct Tap {
    int low;
    int high;
    float weight;

    static Tap At(const Run& run, int index) {
        const double position = run.Position(index);
        const int low = run.SourceAt(position);
        return {low, std::min(low + 1, run.lastSource),
                static_cast<float>(std::clamp(position - low, 0.0, 1.0))};
    }
};

// One source row, interpolated for each target column: four floats to a pixel.
class StretchedRow {
public:
    explicit StretchedRow(size_t count) : channels_(count * 4) {}

    int SourceRow() const { return sourceRow_; }
    __m128 At(size_t index) const { return _mm_loadu_ps(&channels_[index * 4]); }

    void Load(ConstPixelView image, int sourceRow, std::span<const Tap> taps) {
        if (std::exchange(sourceRow_, sourceRow) == sourceRow) return;
        const Pixel* from = image.RowFromBottom(sourceRow).data();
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

void MixRows(const StretchedRow& low, const StretchedRow& high, float weight, std::span<Pixel> target) {
    const __m128 weights = _mm_set1_ps(weight);
    const auto mixed = [&](size_t x) { return StretchedRow::Mix(low.At(x), high.At(x), weights); };
    const auto packed = [](__m128i a, __m128i b, __m128i c, __m128i d) {
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        return _mm_or_si128(bytes, _mm_set1_epi32(static_cast<int>(kOpaque)));
    };

    size_t x = 0;
    for (; x + 4 <= target.size(); x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&target[x]),
                         packed(mixed(x), mixed(x + 1), mixed(x + 2), mixed(x + 3)));
    }
    for (; x < target.size(); ++x) {
        const __m128i one = mixed(x);
        target[x] = _mm_cvtsi128_si32(packed(one, one, one, one));
    }
}

void CopyZoomedBilinear(ConstPixelView image, PixelView target, const Run& columns, const Run& rows) {
    std::vector<Tap> taps(columns.Count());
    for (int x = 0; x < columns.Count(); ++x) taps[x] = Tap::At(columns, columns.first + x);

    StretchedRow low(taps.size());
    StretchedRow high(taps.size());
    for (int y = rows.first; y < rows.end; ++y) {
        const Tap tap = Tap::At(rows, y);
        if (high.SourceRow() == tap.low) std::swap(low, high);
        low.Load(image, tap.low, taps);
        high.Load(image, tap.high, taps);
        MixRows(low, high, tap.weight, target.RowFromBottom(y).subspan(columns.first, taps.size()));
    }
}

}  // namespace

void RenderImageZoomed(ConstPixelView image, const Viewport& viewport, const Appearance& appearance,
                       PixelView target) {
    const bool bilinear = appearance.interpolation == kBilinear;
    Run columns;
    Run rows;
    if (!image.IsEmpty() && (bilinear || appearance.interpolation == kNearest)) {
        columns = Run::Along(target.width, image.width, viewport.center.x, viewport.zoom);
        rows = Run::Along(target.height, image.height, image.height - viewport.center.y, viewport.zoom);
    }
    if (bilinear) {
        // The last column and the top row keep the background.
        columns.end = std::max(columns.first, columns.end - 1);
        rows.end = std::max(rows.first, rows.end - 1);
    }

    const Pixel background = kOpaque | PixelOfColor(Tracking::TranslateColor(appearance.backColor1));
    FillAround(target, columns, rows, appearance.backStyle == kBackCleared ? 0 : background);
    (bilinear ? CopyZoomedBilinear : CopyZoomedNearest)(image, target, columns, rows);
}

}  // namespace ImageRendering

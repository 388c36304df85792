#include "rendering/picture_blend.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace ImageRendering {
namespace {

using Tracking::PointXY;

// B, G, R and A, each from 0 to 255.
using Channels = __m128;

Channels Unpack(Pixel pixel) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(pixel));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

Pixel Pack(Channels channels) {
    const __m128i words = _mm_packs_epi32(_mm_cvtps_epi32(channels), _mm_setzero_si128());
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

Channels Mix(Channels from, Channels to, float share) {
    return _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), _mm_set1_ps(share)));
}

Channels Over(Pixel pixel, Channels background) {
    return Mix(background, Unpack(pixel | kOpaque), static_cast<float>(pixel >> 24) * (1.0f / 255));
}

// The two pixels of a row or column whose centres lie around a position in it.
struct Neighbours {
    int first;
    int second;
    float shareOfSecond;

    Neighbours(double position, int count) {
        const double index = std::max(position - 0.5, 0.0);
        first = static_cast<int>(index);
        second = std::min(first + 1, count - 1);
        shareOfSecond = static_cast<float>(index - first);
    }
};

// Blends first and interpolates then, so that the colour of a transparent pixel tints nothing.
Pixel SampleOver(ConstPixelView picture, PointXY position, Pixel pixel) {
    const Neighbours columns(position.x, picture.width);
    const Neighbours rows(position.y, picture.height);
    const Channels background = Unpack(pixel);
    const auto sampleRow = [&](int y) {
        const std::span<const Pixel> row = picture.RowFromTop(y);
        return Mix(Over(row[columns.first], background), Over(row[columns.second], background),
                   columns.shareOfSecond);
    };
    return Pack(Mix(sampleRow(rows.first), sampleRow(rows.second), rows.shareOfSecond));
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
    const PointXY step = toPicture(Tracking::RotatePoint({1, 0}, {}, -place.angle));
    const RECT bounds = VisibleBounds(place, target);
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const std::span<Pixel> row = target.RowFromTop(y);
        const PointXY rowStart = Tracking::RotatePoint({0.5, y + 0.5}, place.pivot, -place.angle);
        const PointXY origin = toPicture(rowStart - PointXY{box.left, box.top});
        for (int x = bounds.left; x < bounds.right; ++x) {
            const PointXY at = origin + step * x;
            if (at.x >= 0 && at.x < picture.width && at.y >= 0 && at.y < picture.height) {
                row[x] = SampleOver(picture, at, row[x]);
            }
        }
    }
}

}  // namespace ImageRendering

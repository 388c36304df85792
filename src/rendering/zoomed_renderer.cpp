/*
 * Draws an image into a target at the viewport's zoom and fills the background around it. Each
 * axis is first worked out on its own as a Run: the span of target pixels that the image covers,
 * and the mapping from them back to source pixels. The fill and the copy then go by the same two
 * runs, so the fill leaves out just the pixels that the copy is to write. An empty run leaves the
 * whole target to the background.
 */
#include "rendering/zoomed_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rendering/bilinear.h"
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
        // The size is taken as if the image were centred, so panning does not change it by a
        // pixel. Target 100, image 40, zoom 2 and edge 20 give 90 - 10 = 80 pixels from start 50 -
        // 40 = 10; pixel 10 then lies at source position 0.
        const double drawnSize = std::trunc(middle + half) - std::trunc(middle - half);
        const double start = middle - edge * zoom;
        // Negated so that NaN ends here too, as does a zoom of zero, before the division by it.
        if (!(drawnSize > 0) || !std::isfinite(start + drawnSize)) return {};
        const int first = std::clamp(SaturateToInt(start), 0, targetSize);
        const int end = std::clamp(SaturateToInt(start + drawnSize), first, targetSize);
        // The shift keeps the unclamped start: an image that begins at -30 is entered 30 pixels
        // in.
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
        // In a row that the image misses, the two fills meet at columns.end and cover all of it.
        std::ranges::fill(row.first(rows.Covers(y) ? columns.first : columns.end), background);
        std::ranges::fill(row.subspan(columns.end), background);
    }
}

void CopyZoomedNearest(ConstPixelView image, PixelView target, const Run& columns, const Run& rows) {
    std::vector<int> sourceColumns(columns.Count());
    // The columns are looked up once for all rows. Adding up steps can round differently from the
    // product in Position, and SourceAt keeps any drift inside the image.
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

std::vector<Tap> TapsOf(const Run& run) {
    std::vector<Tap> taps(run.Count());
    // The first tap belongs to run.first, not to target pixel 0, hence the offset passed to
    // StretchBilinear.
    for (int i = 0; i < run.Count(); ++i) taps[i] = Tap::At(run.Position(run.first + i), run.lastSource);
    return taps;
}

void CopyZoomedBilinear(ConstPixelView image, PixelView target, const Run& columns, const Run& rows) {
    StretchBilinear(image.UpsideDown(), TapsOf(columns), TapsOf(rows), target.UpsideDown(),
                    {columns.first, rows.first});
}

}  // namespace

void RenderImageZoomed(ConstPixelView image, const Viewport& viewport, const Appearance& appearance,
                       PixelView target) {
    const bool bilinear = appearance.interpolation == kBilinear;
    Run columns;
    Run rows;
    if (!image.IsEmpty() && (bilinear || appearance.interpolation == kNearest)) {
        columns = Run::Along(target.width, image.width, viewport.center.x, viewport.zoom);
        // The edge is wanted from the bottom: a center.y of 30 in an image 100 high becomes 70.
        rows = Run::Along(target.height, image.height, image.height - viewport.center.y, viewport.zoom);
    }
    if (bilinear) {
        // The last column and the top row keep the background.
        columns.end = std::max(columns.first, columns.end - 1);
        // The max keeps an empty run from getting a negative count. Trimming has to come before
        // the fill, which paints the pixels it gives up.
        rows.end = std::max(rows.first, rows.end - 1);
    }

    const Pixel background = kOpaque | PixelOfColor(Tracking::TranslateColor(appearance.backColor1));
    FillAround(target, columns, rows, appearance.backStyle == kBackCleared ? 0 : background);
    (bilinear ? CopyZoomedBilinear : CopyZoomedNearest)(image, target, columns, rows);
}

}  // namespace ImageRendering

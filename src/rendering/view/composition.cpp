/*
 * Composes one view frame: the backdrop, the scaled image over it and, with the layer option,
 * plain margins last. ComposeImage picks the path by render kind; the nearest one samples and
 * blends row by row here, the bilinear one is handed to DrawBilinear. Both get the same Backdrop,
 * so the checkerboard's area is settled before any drawing.
 */
#include "rendering/view/composition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rendering/view/backdrop.h"
#include "rendering/view/bilinear_image.h"
#include "rendering/view/image_surface.h"
#include "tracking/drawing.h"

namespace ImageRendering {
namespace {

using Tracking::PointXY;
using Tracking::ToScreenCoordinate;

// Source-over, for colours that are not premultiplied.
Pixel Blend(Pixel above, Pixel below) {
    const Pixel alpha = above >> 24;
    if (alpha == 255) return above;
    if (alpha == 0) return below;

    // The lower pixel counts only as far as the upper one lets it through. With alpha 128 over an
    // opaque pixel, belowShare is 127 and total 255, so a channel of 200 over 100 gives (25600 +
    // 12700) / 255 = 150. Alpha 0 has already returned, so total is never zero.
    const Pixel belowShare = (below >> 24) * (255 - alpha) / 255;
    const Pixel total = alpha + belowShare;
    const auto channel = [&](int shift) {
        const Pixel sum = (above >> shift & 0xFF) * alpha + (below >> shift & 0xFF) * belowShare;
        return (total == 255 ? sum / 255 : sum / total) << shift;  // a constant divides much faster
    };
    return total << 24 | channel(16) | channel(8) | channel(0);
}

// A checkerboard of its own rectangle is always an even number of pixels wide and high.
RECT WithEvenSize(PointXY corner, PointXY size) {
    const auto farEdge = [](double start, double length) {
        // Start and half the length are truncated separately: from 10.7 with length 25.9, the
        // value passed on is 10 + 12 * 2 = 34.
        return ToScreenCoordinate(std::trunc(start) + std::trunc(length / 2) * 2);
    };
    return {ToScreenCoordinate(corner.x), ToScreenCoordinate(corner.y), farEdge(corner.x, size.x),
            farEdge(corner.y, size.y)};
}

RECT CheckerBoardArea(const ViewLayout& layout, const ViewSettings& settings) {
    // An empty area makes Backdrop paint its plain colour on every row.
    if (!settings.options[VIEWOPT_CHECKERBOARD]) return {};
    if (settings.renderKind == RenderKind::kBilinear) return WithEvenSize(layout.Origin(), layout.scaledSize);

    const RECT area = layout.GetVisibleArea(settings.rullers.sides);
    if (!settings.fitMode) return {layout.clip.left, layout.clip.top, area.right, area.bottom};
    const PointXY corner = Tracking::ToPointXY({area.left, area.top});
    return WithEvenSize(corner, Tracking::ToPointXY({area.right, area.bottom}) - corner);
}

// One pass over the frame. Behind the image, the backdrop is worked out only for rows that let it through.
void DrawNearest(ConstPixelView image, const ViewLayout& layout, const ViewOptions& options,
                 const Backdrop& backdrop, PixelView frame) {
    const RECT& clip = layout.clip;
    const ImageSurface surface(
        image, layout, options[VIEWOPT_SURFACE_RESAMPLE] ? ColumnRule::kTable : ColumnRule::kRunningSum);
    // Indexed by frame column like the row itself, so below[x] lies behind row[x]. One buffer
    // serves all rows.
    std::vector<Pixel> below(frame.width);

    for (int y = 0; y < frame.height; ++y) {
        const std::span<Pixel> row = frame.RowFromTop(y);
        if (y < clip.top || y >= clip.bottom) {
            backdrop.Paint(row, y, 0, frame.width);
            continue;
        }
        backdrop.Paint(row, y, 0, clip.left);
        backdrop.Paint(row, y, clip.right, frame.width);

        // The clip must lie within the frame's width, or this would reach past the row.
        const std::span<Pixel> shown = row.subspan(clip.left, clip.right - clip.left);
        const bool opaque = surface.ResampleRow(y, shown);
        // With the layer option the image's pixels stay unblended and keep their own alpha.
        if (opaque || options[VIEWOPT_COPY_IMAGE_LAYER]) continue;
        backdrop.Paint(below, y, clip.left, clip.right);
        for (int x = clip.left; x < clip.right; ++x) row[x] = Blend(row[x], below[x]);
    }
}

// Takes back what was drawn beyond the area.
void PaintMargins(const RECT& area, Pixel color, PixelView frame) {
    const Backdrop plain{color};
    for (int y = 0; y < frame.height; ++y) {
        // If the row misses the area, the first Paint takes the full width and no right margin is
        // left to do.
        const bool crossesArea = y >= area.top && y < area.bottom && area.left < area.right;
        plain.Paint(frame.RowFromTop(y), y, 0, crossesArea ? area.left : frame.width);
        if (crossesArea) plain.Paint(frame.RowFromTop(y), y, area.right, frame.width);
    }
}

}  // namespace

void ComposeImage(ConstPixelView image, const ViewLayout& layout, const ViewSettings& settings,
                  PixelView frame) {
    // Any other kind leaves the frame as it was.
    if (settings.renderKind != RenderKind::kNearest && settings.renderKind != RenderKind::kBilinear) return;
    // With nothing of the image in view, the checkerboard is left out too.
    if (IsRectEmpty(&layout.clip)) return Backdrop{settings.backClearColor}.Paint(frame);

    const Backdrop backdrop{settings.backClearColor, {CheckerBoardArea(layout, settings)}};
    if (settings.renderKind == RenderKind::kNearest) {
        DrawNearest(image, layout, settings.options, backdrop, frame);
    } else {
        DrawBilinear(image, layout, backdrop, frame);
    }
    if (settings.options[VIEWOPT_COPY_IMAGE_LAYER]) {
        PaintMargins(layout.GetVisibleArea(settings.rullers.sides), settings.backClearColor, frame);
    }
}

}  // namespace ImageRendering

/*
 * Builds the picture pixel by pixel from the bottom row up. Each target pixel is mapped to an
 * image position and becomes background outside the image, the image's colour inside it, or that
 * colour averaged with the mask colour where ShowsMask says so. The outline goes on last, over all
 * of these.
 */
#include "rendering/masked_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "rendering/fill_patterns.h"
#include "tracking/drawing.h"

namespace ImageRendering {
namespace {

using Tracking::DoubleRect;

Pixel Resolve(OLE_COLOR color) {
    return PixelOfColor(Tracking::TranslateColor(color));
}

Pixel Blend(Pixel a, Pixel b) {
    // Adds the shared bits to half of the differing ones, so no carry crosses channels: 200 and
    // 100 give 64 + 86 = 150. The constant drops the bit that each channel would get from the one
    // above.
    return (a & b) + ((a ^ b) >> 1 & 0x7F7F7F);
}

// The image column or row that one of the target shows, and those that its two neighbours show.
struct Sample {
    int index;
    std::array<int, 3> neighbourhood;
};

// Nothing for a position outside the image.
std::optional<Sample> SampleAt(double position, double step, int imageSize) {
    // Written so that NaN fails too.
    if (!(position >= 0 && position < imageSize)) return std::nullopt;
    const int index = static_cast<int>(position);
    const auto neighbour = [&](double at) {
        // A neighbour beyond the image counts as the pixel itself, so the image's edge alone makes
        // no mask outline.
        return at > -1 && at < imageSize ? static_cast<int>(at) : index;
    };
    return Sample{index, {neighbour(position - step), index, neighbour(position + step)}};
}

double StepOver(double length, int pixels) {
    // The first and last pixel lie on the two edges: a length of 100 over 51 pixels steps by 2.
    return pixels > 1 ? length / (pixels - 1) : 0;
}

bool IsDeepInside(MaskView mask, const Sample& column, const Sample& row) {
    // The neighbours are those of target pixels, so the outline stays about one target pixel wide
    // whatever the zoom.
    return std::ranges::all_of(row.neighbourhood, [&](int y) {
        return std::ranges::all_of(column.neighbourhood, [&](int x) { return mask.RowFromTop(y)[x] != 0; });
    });
}

// `at` is the target pixel, its row counted from the bottom. An unknown style draws the outline.
bool ShowsMask(MaskView mask, LONG style, const Sample& column, const Sample& row, POINT at) {
    if (mask.IsEmpty() || style == kMaskHidden || !mask.RowFromTop(row.index)[column.index]) return false;
    if (style == kMaskSolid) return true;
    const bool patterned = style >= kMaskFirstPattern && style <= kMaskLastPattern;
    // Mask styles 3 to 13 use tiles 1 to 11. A patterned mask gets the outline as well.
    return (patterned && IsPatternSet(style - kMaskOutline, at.x, at.y)) || !IsDeepInside(mask, column, row);
}

class Background {
public:
    explicit Background(const Appearance& appearance)
        : style_(appearance.backStyle),
          plain_(Resolve(appearance.backColor1)),
          pattern_(Resolve(appearance.backColor2)) {}

    Pixel At(POINT at) const {
        // Back styles 2 to 12 index the tiles directly; a cleared or unknown style leaves the
        // pixel 0.
        if (style_ < kBackSolid || style_ > kBackLastPattern) return 0;
        return style_ >= kBackFirstPattern && IsPatternSet(style_, at.x, at.y) ? pattern_ : plain_;
    }

private:
    LONG style_;
    Pixel plain_;
    Pixel pattern_;
};

void DrawImageOutline(SIZE image, const DoubleRect& visible, PixelView target) {
    // Zero, infinite or NaN lengths must not reach the division below.
    if (!std::isnormal(visible.Width()) || !std::isnormal(visible.Height())) return;
    const auto place = [](double edge, double origin, double length, int pixels) {
        // With 50 to 150 visible on 200 pixels, the image's edge at 0 lands on -100 and one at 120
        // on 140.
        return Tracking::ToScreenCoordinate(std::floor(pixels * (edge - origin) / length));
    };
    const int left = place(0, visible.left, visible.Width(), target.width);
    const int right = place(image.cx, visible.left, visible.Width(), target.width);
    const int top = place(0, visible.top, visible.Height(), target.height);
    const int bottom = place(image.cy, visible.top, visible.Height(), target.height);

    const auto blacken = [&](int x1, int y1, int x2, int y2) {
        for (int y = std::max(y1, 0); y <= std::min(y2, target.height - 1); ++y) {
            for (int x = std::max(x1, 0); x <= std::min(x2, target.width - 1); ++x)
                target.RowFromTop(y)[x] = 0;
        }
    };
    for (const int x : {left, right}) blacken(x, top, x, bottom);
    for (const int y : {top, bottom}) blacken(left, y, right, y);
}

}  // namespace

void RenderImageMasked(ConstPixelView image, MaskView mask, const DoubleRect& visible,
                       const Appearance& appearance, PixelView target) {
    const Background background(appearance);
    const Pixel maskColor = Resolve(appearance.maskColor);
    const double stepX = StepOver(visible.Width(), target.width);
    const double stepY = StepOver(visible.Height(), target.height);

    std::vector<std::optional<Sample>> columns(target.width);
    for (int x = 0; x < target.width; ++x)
        columns[x] = SampleAt(visible.left + x * stepX, stepX, image.width);

    for (int y = 0; y < target.height; ++y) {
        const auto row = SampleAt(visible.bottom - y * stepY, stepY, image.height);
        const auto to = target.RowFromBottom(y);
        for (int x = 0; x < target.width; ++x) {
            const auto& column = columns[x];
            if (!row || !column) {
                to[x] = background.At({x, y});
                continue;
            }
            // Taking the alpha off here keeps the target's alpha at 0, whether the mask is blended
            // in or not.
            const Pixel color = image.RowFromTop(row->index)[column->index] & ~kOpaque;
            to[x] = ShowsMask(mask, appearance.maskStyle, *column, *row, {x, y}) ? Blend(color, maskColor)
                                                                                 : color;
        }
    }
    if (appearance.showBorder) DrawImageOutline({image.width, image.height}, visible, target);
}

}  // namespace ImageRendering

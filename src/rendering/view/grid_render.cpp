#include "rendering/view/grid_render.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace ImageRendering {
namespace {

constexpr double kMinSpacing = 10;
constexpr double kMaxLineWidth = 1e6;

// Lines that are wider than this many cells have long merged, and are drawn as one.
constexpr double kMergedWidthInCells = 4;

struct AxisInView {
    double origin;
    double imageLength;
    double viewLength;
};

struct GridLine {
    float position;
    float width;
};

// The grid along one axis of the view.
struct GridAxis {
    float start = 0;  // of the stretch that the grid covers
    float end = 0;
    std::vector<GridLine> lines;
};

// The positions from `from` up to `last`, without those before `firstVisible`. They add up in single
// precision, which decides whether a line on the image's far edge is drawn.
std::vector<float> Run(double from, double last, float spacing, double firstVisible) {
    if (from < firstVisible) {
        from = std::fmod(from, spacing);
        from -= spacing * std::floor((from - firstVisible) / spacing);
    }
    std::vector<float> positions;
    for (auto position = static_cast<float>(from); position <= last; position += spacing) {
        positions.push_back(position);
    }
    return positions;
}

// `reach` is how far outside the view a line may lie and still count.
std::vector<float> LinePositions(const CGridRender& grid, const AxisInView& axis, double end, float spacing,
                                 double reach) {
    const double corner = grid.fullFill ? std::fmod(axis.origin, spacing) : axis.origin;
    if (!grid.alignCenter) return Run(corner, end, spacing, -reach);

    const double center = corner + axis.imageLength * 0.5;
    std::vector<float> positions = Run(center, end, spacing, -reach);
    // The run back from the centre is a run forward in the mirror.
    const double lowest = grid.fullFill ? 0 : std::max(axis.origin, -reach);
    for (const float mirrored : Run(spacing - center, -lowest, spacing, -axis.viewLength - reach)) {
        positions.push_back(-mirrored);
    }
    return positions;
}

// One line that covers the lines from `first` to `last`. GDI+ takes its time by the whole width, so a line
// that is wider than the view is cut down to it.
GridLine Covering(double first, double last, double width, double viewLength) {
    double low = first - width / 2;
    double high = last + width / 2;
    if (high - low > viewLength) {
        low = std::clamp(low, -2.0, viewLength + 2);
        high = std::clamp(high, -2.0, viewLength + 2);
    }
    return {static_cast<float>((low + high) / 2), static_cast<float>(high - low)};
}

GridAxis LayOut(const CGridRender& grid, const AxisInView& axis, float spacing) {
    const double start = grid.fullFill ? 0 : std::max(axis.origin, 0.0);
    const double end =
        grid.fullFill ? axis.viewLength : std::min(axis.origin + axis.imageLength, axis.viewLength);
    if (!(start <= end)) return {};

    const double width = grid.width > 0 ? std::min(grid.width, kMaxLineWidth) : 0;
    const double mergedWidth = kMergedWidthInCells * spacing;
    const auto positions = LinePositions(grid, axis, end, spacing, std::min(width, mergedWidth) / 2 + 1);

    GridAxis result{static_cast<float>(start), static_cast<float>(end), {}};
    if (width > mergedWidth && !positions.empty()) {
        const auto [first, last] = std::ranges::minmax(positions);
        result.lines = {Covering(first, last, width, axis.viewLength)};
    } else {
        for (const float at : positions) result.lines.push_back(Covering(at, at, width, axis.viewLength));
    }
    return result;
}

}  // namespace

void CGridRender::Draw(Gdiplus::Graphics& graphics, const ViewLayout& layout) const {
    const auto spacing = static_cast<float>(std::clamp<double>(step * layout.zoom, kMinSpacing, FLT_MAX));
    const auto [left, top] = layout.Origin();
    const GridAxis x = LayOut(*this, {left, layout.scaledSize.x, 1.0 * layout.view.cx}, spacing);
    const GridAxis y = LayOut(*this, {top, layout.scaledSize.y, 1.0 * layout.view.cy}, spacing);
    if (x.start == x.end || y.start == y.end) return;

    const Gdiplus::HatchBrush hatch(Gdiplus::HatchStyle50Percent, foreColor, backColor);
    Gdiplus::Pen pen(&hatch);
    for (const GridLine& line : x.lines) {
        pen.SetWidth(line.width);
        graphics.DrawLine(&pen, line.position, y.start, line.position, y.end);
    }
    for (const GridLine& line : y.lines) {
        pen.SetWidth(line.width);
        graphics.DrawLine(&pen, x.start, line.position, x.end, line.position);
    }
}

}  // namespace ImageRendering

#include "rendering/view/grid_render.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace ImageRendering {
namespace {

constexpr double kMinSpacing = 10;

// The grid along one axis of the view.
struct GridAxis {
    float start = 0;  // of the stretch that the grid covers
    float end = 0;
    std::vector<float> lines;
};

struct AxisInView {
    double origin;
    double imageLength;
    double viewLength;
};

// `reach` is how far outside the view a line may lie and still show.
GridAxis LayOut(const CGridRender& grid, const AxisInView& axis, double spacing, double reach) {
    const double start = grid.fullFill ? 0 : std::max(axis.origin, 0.0);
    const double end =
        grid.fullFill ? axis.viewLength : std::min(axis.origin + axis.imageLength, axis.viewLength);
    if (!(start <= end)) return {};

    const double corner = grid.fullFill ? std::fmod(axis.origin, spacing) : axis.origin;
    const double anchor = grid.alignCenter ? corner + axis.imageLength * 0.5 : corner;
    const double lowest =
        std::max(grid.fullFill && grid.alignCenter ? std::min(anchor, 0.0) : corner, -reach);
    const double lead = std::fmod(anchor - lowest, spacing);

    GridAxis result{static_cast<float>(start), static_cast<float>(end), {}};
    for (double position = lowest + (lead < 0 ? lead + spacing : lead); position <= end;
         position += spacing) {
        result.lines.push_back(static_cast<float>(position));
    }
    return result;
}

}  // namespace

void CGridRender::Draw(Gdiplus::Graphics& graphics, const ViewLayout& layout) const {
    const double spacing = static_cast<float>(std::clamp<double>(step * layout.zoom, kMinSpacing, FLT_MAX));
    // Lines this wide have long merged into one area; wider ones would only take longer.
    const double widest = 4 * std::min<double>(spacing, std::max(layout.view.cx, layout.view.cy));
    const double penWidth = width > 0 ? std::min(width, widest) : 0;
    const double reach = penWidth / 2 + 1;

    const auto [left, top] = layout.Origin();
    const GridAxis x = LayOut(*this, {left, layout.scaledSize.x, 1.0 * layout.view.cx}, spacing, reach);
    const GridAxis y = LayOut(*this, {top, layout.scaledSize.y, 1.0 * layout.view.cy}, spacing, reach);
    if (x.start == x.end || y.start == y.end) return;

    const Gdiplus::HatchBrush hatch(Gdiplus::HatchStyle50Percent, foreColor, backColor);
    const Gdiplus::Pen pen(&hatch, static_cast<float>(penWidth));
    for (const float line : x.lines) graphics.DrawLine(&pen, line, y.start, line, y.end);
    for (const float line : y.lines) graphics.DrawLine(&pen, x.start, line, x.end, line);
}

}  // namespace ImageRendering

/*
 * Works out where the image lies in the window for a given zoom and centre, and which zoom and
 * centre make it fit. ViewLayout derives all its rectangles from one viewport. ViewFit's Whole and
 * Half both start from Centered and then move only the centre, never the zoom.
 */
#include "rendering/view/view_layout.h"

#include <algorithm>

namespace ImageRendering {

using Tracking::DoubleRect;
using Tracking::PointXY;
using Tracking::ToScreenCoordinate;

// The later initializers read `view` and `zoom`, which must therefore stay declared first. At zoom
// 2, a view 800 wide reaches 200 image pixels to either side of the centre.
ViewLayout::ViewLayout(SIZE viewSize, SIZE image, const Viewport& viewport)
    : view(viewSize),
      zoom(viewport.zoom),
      scaledSize{image.cx * zoom, image.cy * zoom},
      preview(DoubleRect::Around(viewport.center, view.cx * 0.5 / zoom, view.cy * 0.5 / zoom)) {
    const PointXY origin = viewport.ToWindow({0, 0}, view);
    imageRect = {origin.x, origin.y, origin.x + scaledSize.x, origin.y + scaledSize.y};
    clip = {std::max(0, ToScreenCoordinate(imageRect.left)), std::max(0, ToScreenCoordinate(imageRect.top)),
            std::min<LONG>(view.cx, ToScreenCoordinate(imageRect.right)),
            std::min<LONG>(view.cy, ToScreenCoordinate(imageRect.bottom))};
}

RECT ViewLayout::GetVisibleArea(RulerSides rulers) const {
    RECT area = clip;
    if (rulers.left) area.left = std::max<LONG>(area.left, kRulerThickness);
    if (rulers.up) area.top = std::max<LONG>(area.top, kRulerThickness);
    if (rulers.right) area.right = std::min(area.right, view.cx - kRulerThickness);
    if (rulers.down) area.bottom = std::min(area.bottom, view.cy - kRulerThickness);
    return area;
}

std::optional<Viewport> ViewFit::Centered() const {
    // The flags add up as 0 or 1: a view 800 wide with both side rulers leaves 770.
    const int width = view.cx - (rulers.left + rulers.right) * kRulerThickness;
    const int height = view.cy - (rulers.up + rulers.down) * kRulerThickness;
    if (width <= 0 || height <= 0) return std::nullopt;

    const double zoom = std::min((width - margin) / image.cx, (height - margin) / image.cy);
    return Viewport{{image.cx * 0.5, image.cy * 0.5}, mayEnlarge ? zoom : std::min(zoom, 1.0)};
}

std::optional<Viewport> ViewFit::Whole() const {
    auto fit = Centered();
    // The image makes way for a lone ruler above or below it, but not for one beside it.
    if (fit && rulers.up != rulers.down) {
        // Half a ruler's thickness in image pixels: at zoom 0.5, 7.5 window pixels are 15. Moving
        // the centre up makes the image appear lower, clear of a ruler at the top.
        const double shift = kRulerThickness / fit->zoom * 0.5;
        fit->center.y += rulers.up ? -shift : shift;
    }
    return fit;
}

std::optional<Viewport> ViewFit::Half(HalfPlacement placement) const {
    auto fit = Centered();
    if (!fit) return std::nullopt;
    switch (placement) {
        // Looking half a view further left puts the image's centre on the right edge, so its left
        // half shows.
        case HalfPlacement::kRightEdge: fit->center.x -= view.cx * 0.5 / fit->zoom; break;
        case HalfPlacement::kLeftEdge: fit->center.x += view.cx * 0.5 / fit->zoom; break;
        case HalfPlacement::kBottomEdge: fit->center.y -= view.cy * 0.5 / fit->zoom; break;
        case HalfPlacement::kTopEdge: fit->center.y += view.cy * 0.5 / fit->zoom; break;
    }
    return fit;
}

}  // namespace ImageRendering

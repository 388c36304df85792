#pragma once

// Where the image lies in the view, and the zoom and centre that make it fit.

#include <windows.h>

#include <optional>

#include "rendering/viewport.h"

namespace ImageRendering {

inline constexpr int kRulerThickness = 15;

// The edges of the view that carry a ruler.
struct RulerSides {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    bool Any() const { return up || down || left || right; }
};

struct ViewLayout {
    ViewLayout() = default;
    ViewLayout(SIZE view, SIZE image, const Viewport& viewport);

    Tracking::PointXY Origin() const { return {imageRect.left, imageRect.top}; }
    Tracking::PointXY ImageCenter() const { return Origin() + scaledSize * 0.5; }

    // The clip rectangle without what the rulers cover.
    RECT GetVisibleArea(RulerSides rulers) const;

    SIZE view{};
    double zoom = 1;
    Tracking::PointXY scaledSize;    // of the image, in window pixels
    Tracking::DoubleRect preview;    // the view's edges in image coordinates
    Tracking::DoubleRect imageRect;  // the image's edges in window coordinates
    RECT clip{};                     // the window pixels that show the image; inside out when none does
};

// The edge of the view that the image's centre is put on, so that half of the image shows.
enum class HalfPlacement { kRightEdge, kLeftEdge, kBottomEdge, kTopEdge };

// Neither fit has an answer when the rulers leave no room.
struct ViewFit {
    std::optional<Viewport> Whole() const;
    std::optional<Viewport> Half(HalfPlacement placement) const;

    SIZE view{};
    SIZE image{};
    RulerSides rulers;
    double margin = 0;  // window pixels, for two opposite sides together
    bool mayEnlarge = true;

private:
    std::optional<Viewport> Centered() const;
};

}  // namespace ImageRendering

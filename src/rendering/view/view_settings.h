#pragma once

#include <bitset>

#include "rendering/pixel_view.h"
#include "rendering/view/grid_render.h"
#include "rendering/view/rulers/rullers.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

// Hosts switch options by number. Those without a name are stored and have no effect.
using ViewOptions = std::bitset<512>;

enum ViewOption {
    VIEWOPT_CHECKERBOARD = 1,
    VIEWOPT_SURFACE_RESAMPLE = 8,    // the other way of picking source columns: see ColumnRule
    VIEWOPT_FIT_NO_ENLARGE = 22,     // a fit never zooms in
    VIEWOPT_COPY_IMAGE_LAYER = 100,  // the frame takes the image's pixels with their alpha, unblended
};

// With any other value the image is not drawn, and the frame stays as it is.
enum class RenderKind : int { kNearest = 0, kBilinear = 1 };

// Everything that decides how an image looks in the view.
struct ViewSettings {
    Viewport viewport;
    bool fitMode = false;       // fit anew for every frame
    int zoomToWindowHalf = -1;  // without fitMode, a HalfPlacement for every frame; any other value: none
    double zoomToFitOffsetPX = 0;
    RenderKind renderKind = RenderKind::kNearest;
    Pixel backClearColor = kOpaque;
    ViewOptions options = 1 << VIEWOPT_CHECKERBOARD;
    bool enableGid = false;
    CGridRender grid;
    CRullers rullers;
};

}  // namespace ImageRendering

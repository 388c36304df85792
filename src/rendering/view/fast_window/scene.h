#pragma once

#include "rendering/view/fast_window/texture_batch.h"
#include "rendering/view/view_layout.h"

namespace ImageRendering {

struct SceneLook {
    Viewport viewport;
    Pixel backgroundColor = 0;
    bool checkerBoardOn = false;
};

// The zoom after gliding towards its target for a while.
double ZoomTowards(double current, double target, double seconds);

// The textures of the fast window, and how they make a frame.
class Scene {
public:
    explicit Scene(const Direct3DDevice& device) : device_(device) {}

    // Must succeed before anything is drawn.
    bool CreateCheckerBoard();

    // Takes a copy. An empty image frees the tiles.
    void SetImage(ConstPixelView image);

    void Draw(const SceneLook& look) const;

private:
    void DrawCheckerBoard(const ViewLayout& layout) const;
    void DrawTiles(const ViewLayout& layout) const;

    const Direct3DDevice& device_;
    CTextureBatch checkerBoard_;
    CTextureBatch tiles_;
    SIZE imageSize_{};
};

}  // namespace ImageRendering

/*
 * Composes a frame from back to front: background colour, checkerboard, image tiles. A new
 * ViewLayout places them in window coordinates, and PartInView cuts each rectangle to the view.
 * Both drawing steps set their own filter and addressing, because the device keeps what the other
 * one set.
 */
#include "rendering/view/fast_window/scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "rendering/view/backdrop.h"

namespace ImageRendering {
namespace {

using Tracking::DoubleRect;

constexpr double kZoomRate = 5;  // of the remaining distance, each second
constexpr double kZoomSnapDistance = 0.0025;

// Nothing when no part of it is in the view, or when it is not finite.
std::optional<DoubleRect> PartInView(const DoubleRect& rect, SIZE view) {
    const DoubleRect part{std::max(rect.left, 0.0), std::max(rect.top, 0.0),
                          std::min<double>(rect.right, view.cx), std::min<double>(rect.bottom, view.cy)};
    // An infinite rectangle can have a finite part in the view, so this test takes the whole one.
    const bool shows = part.Width() > 0 && part.Height() > 0 && std::isfinite(rect.Width() + rect.Height());
    return shows ? std::optional(part) : std::nullopt;
}

}  // namespace

double ZoomTowards(double current, double target, double seconds) {
    const double distance = target - current;
    const double share = seconds * kZoomRate;
    // A share above 1, reached after 0.2 s, would overshoot. The snap ends a glide that otherwise
    // keeps covering just a part of what is left.
    const bool arrives = !std::isfinite(distance) || std::abs(distance) < kZoomSnapDistance || share >= 1;
    return arrives ? target : current + distance * share;
}

bool Scene::CreateCheckerBoard() {
    std::vector<Pixel> pixels(kTileSize * kTileSize);
    const PixelView tile{pixels.data(), kTileSize, kTileSize};
    for (int y = 0; y < kTileSize; ++y) CCheckerBoard::Fill(tile.Row(y), y, 0, kTileSize);
    return checkerBoard_.Upload(device_, tile);
}

void Scene::SetImage(ConstPixelView image) {
    imageSize_ = {image.width, image.height};
    tiles_.Upload(device_, image);
}

void Scene::Draw(const SceneLook& look) const {
    device_->Clear(0, nullptr, D3DCLEAR_TARGET, look.backgroundColor, 1, 0);
    if (imageSize_.cx <= 1 || imageSize_.cy <= 1 || FAILED(device_->BeginScene())) return;

    const ViewLayout layout(device_.WindowSize(), imageSize_, look.viewport);
    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, look.checkerBoardOn);
    if (look.checkerBoardOn) DrawCheckerBoard(layout);
    DrawTiles(layout);
    device_->EndScene();
}

// The squares start where the visible image does, and keep their size at any zoom.
void Scene::DrawCheckerBoard(const ViewLayout& layout) const {
    const auto area = PartInView(layout.imageRect, layout.view);
    if (!area) return;
    device_.SetFilter(D3DTEXF_POINT);
    device_.SetAddressing(D3DTADDRESS_WRAP);
    // The texture spans the first 256 by 256 window pixels of the area, and wrapping repeats it
    // over the rest.
    device_.DrawQuad(checkerBoard_.Tile(0, 0),
                     {area->left, area->top, area->left + kTileSize, area->top + kTileSize}, *area);
}

void Scene::DrawTiles(const ViewLayout& layout) const {
    const auto [left, top] = layout.Origin();
    const double size = kTileSize * layout.zoom;
    device_.SetFilter(D3DTEXF_LINEAR);
    // Linear filtering reads past a tile's border; mirroring gives it the border's own texels,
    // where wrapping would bring in the opposite side.
    device_.SetAddressing(D3DTADDRESS_MIRROR);
    for (int row = 0; row < tiles_.Rows(); ++row) {
        for (int column = 0; column < tiles_.Columns(); ++column) {
            // Neighbours get their common edge from the same product, so no gap opens: at zoom 2,
            // column 0 ends and column 1 starts at left + 512.
            const DoubleRect tile{left + column * size, top + row * size, left + (column + 1) * size,
                                  top + (row + 1) * size};
            const auto shown = PartInView(tile, layout.view);
            if (shown) device_.DrawQuad(tiles_.Tile(column, row), tile, *shown);
        }
    }
}

}  // namespace ImageRendering

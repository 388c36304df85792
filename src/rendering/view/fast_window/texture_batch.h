#pragma once

#include <vector>

#include "rendering/pixel_view.h"
#include "rendering/view/fast_window/direct3d_device.h"

namespace ImageRendering {

inline constexpr int kTileSize = 256;

// A copy of an image, cut into square textures. Texels beyond the image are transparent black.
class CTextureBatch {
public:
    // Uses its textures again where it can. False, and without tiles, when it cannot get enough of them.
    bool Upload(const Direct3DDevice& device, ConstPixelView image);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const Texture& Tile(int column, int row) const { return textures_[row * columns_ + column]; }

private:
    void UploadTile(int column, int row, ConstPixelView image) const;

    std::vector<Texture> textures_;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace ImageRendering

/*
 * Copies an image into a grid of textures, tile by tile. Upload first secures all the textures and
 * only then sets the grid size and fills them, so a failure leaves a batch without tiles.
 */
#include "rendering/view/fast_window/texture_batch.h"

#include <algorithm>

namespace ImageRendering {
namespace {

int TilesFor(int length) {
    // Rounds up: 256 gives 1, 257 gives 2, 0 gives 0.
    return (length + kTileSize - 1) / kTileSize;
}

}  // namespace

bool CTextureBatch::Upload(const Direct3DDevice& device, ConstPixelView image) {
    const int columns = TilesFor(image.width);
    const int rows = TilesFor(image.height);
    columns_ = rows_ = 0;
    textures_.resize(columns * rows);
    for (Texture& texture : textures_) {
        if (!texture) texture = device.CreateTexture(kTileSize);
        if (!texture) {
            textures_.clear();
            return false;
        }
    }

    columns_ = columns;
    rows_ = rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) UploadTile(column, row, image);
    }
    return true;
}

void CTextureBatch::UploadTile(int column, int row, ConstPixelView image) const {
    const Texture& texture = Tile(column, row);
    D3DLOCKED_RECT locked;
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return;
    const Platform::ScopeExit unlock([&] { texture->UnlockRect(0); });

    const int left = column * kTileSize;
    const int top = row * kTileSize;
    // For an image 300 wide, column 1 takes the remaining 44.
    const int width = std::min(kTileSize, image.width - left);
    for (int y = 0; y < kTileSize; ++y) {
        // Rows lie Pitch bytes apart, which may be more than their texels take.
        auto* const texels = reinterpret_cast<Pixel*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
        const auto source = top + y < image.height ? image.RowFromTop(top + y).subspan(left, width)
                                                   : std::span<const Pixel>();
        // Clears what the image does not cover, since a reused texture still holds its old texels.
        std::fill(std::ranges::copy(source, texels).out, texels + kTileSize, 0);
    }
}

}  // namespace ImageRendering

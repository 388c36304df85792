/*
 * Pairs rows by their distance from the top edge; the target's height sets the count.
 */
#include "rendering/pixel_rows.h"

namespace ImageRendering {

void CopyPicture(ConstPixelView source, PixelView target) {
    for (int y = 0; y < target.height; ++y)
        std::ranges::copy(source.RowFromTop(y), target.RowFromTop(y).begin());
}

}  // namespace ImageRendering

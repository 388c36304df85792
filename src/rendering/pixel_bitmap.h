#pragma once

#include "platform/gdi_plus.h"
#include "rendering/pixel_view.h"

namespace ImageRendering {

// The picture, upright, as a GDI+ bitmap that shares its pixels. It must not outlive them.
inline Gdiplus::Bitmap BitmapOver(ConstPixelView pixels) {
    const int rowBytes = pixels.width * static_cast<int>(sizeof(Pixel));
    return {pixels.width, pixels.height, pixels.order == RowOrder::kTopDown ? rowBytes : -rowBytes,
            PixelFormat32bppARGB, reinterpret_cast<BYTE*>(const_cast<Pixel*>(pixels.RowFromTop(0).data()))};
}

}  // namespace ImageRendering

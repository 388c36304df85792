#pragma once

#include "platform/gdi_plus.h"
#include "rendering/pixel_view.h"

namespace ImageRendering {

// A part of the picture, upright, as a GDI+ bitmap that shares its pixels. It must not outlive them.
inline Gdiplus::Bitmap BitmapOver(ConstPixelView pixels, const RECT& part) {
    const int rowBytes = pixels.width * static_cast<int>(sizeof(Pixel));
    const Pixel& corner = pixels.RowFromTop(part.top)[part.left];
    return {part.right - part.left, part.bottom - part.top,
            pixels.order == RowOrder::kTopDown ? rowBytes : -rowBytes, PixelFormat32bppARGB,
            reinterpret_cast<BYTE*>(const_cast<Pixel*>(&corner))};
}

inline Gdiplus::Bitmap BitmapOver(ConstPixelView pixels) {
    return BitmapOver(pixels, {0, 0, pixels.width, pixels.height});
}

}  // namespace ImageRendering

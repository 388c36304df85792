/*
 * Picks a frame out of the host's container, then dims or draws it through the view that Pixels
 * makes. With no frame that view is empty, and LimitAlpha has nothing to loop over.
 */
#include "rendering/tracking_image.h"

#include <algorithm>

#include "rendering/frame_pixels.h"
#include "rendering/picture_blend.h"

using namespace Platform;

namespace ImageRendering {
namespace {

ComPtr<IPixelFrame> PictureIn(IUnknown* object) {
    constexpr LONG kPictureIndex = 2;
    const auto container = Query<IPixelFrameContainer>(object);
    ComPtr<IUnknown> item;
    if (!container || FAILED(container->GetItem(kPictureIndex, &item))) return nullptr;
    const auto frame = Query<IPixelFrame>(item.Get());
    return frame && !PixelViewOf(*frame.Get()).IsEmpty() ? frame : nullptr;
}

}  // namespace

void CTrackingImage::Set(IUnknown* container) {
    frame_ = PictureIn(container);
}

void CTrackingImage::LimitAlpha(int alpha) {
    const Pixel limit = static_cast<Pixel>(std::clamp(alpha, 0, 255)) << 24;
    // Alpha is the top byte, so it decides the comparison, and the limit carries the pixel's own
    // colour. At limit 128, 0xFF102030 becomes 0x80102030, while 0x40102030 stays.
    for (Pixel& pixel : Pixels().All()) pixel = std::min(pixel, limit | (pixel & ~kOpaque));
}

void CTrackingImage::DrawTrackingImage(const Tracking::TurnedBox& place, PixelView target) const {
    BlendPicture(Pixels(), place, target);
}

PixelView CTrackingImage::Pixels() const {
    return frame_ ? PixelViewOf(*frame_.Get()) : PixelView{};
}

}  // namespace ImageRendering

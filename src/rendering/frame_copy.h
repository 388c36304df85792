#pragma once

#include <algorithm>
#include <vector>

#include "platform/scope_exit.h"
#include "rendering/pixel_view.h"

namespace ImageRendering {

// Keeps a composed frame clean for the next redraw while things are drawn over it. Its memory is reused.
class CFrameCopy {
public:
    // Takes a copy of the pixels, and puts it back when the returned guard goes.
    auto Copy(PixelView pixels) {
        copy_.assign(pixels.All().begin(), pixels.All().end());
        return Platform::ScopeExit([this, pixels] { std::ranges::copy(copy_, pixels.data); });
    }

private:
    std::vector<Pixel> copy_;
};

}  // namespace ImageRendering

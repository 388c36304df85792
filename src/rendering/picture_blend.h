#pragma once

#include "rendering/pixel_view.h"
#include "tracking/track_geometry.h"

namespace ImageRendering {

// Stretches a picture into a box of the target, turns it with the box and lays it over the target by its own
// alpha. A box less than a pixel wide or high shows nothing. The work is that of the pixels that show.
void BlendPicture(ConstPixelView picture, const Tracking::TurnedBox& place, PixelView target);

}  // namespace ImageRendering

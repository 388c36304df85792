#pragma once

#include "platform/pixel_frames.h"
#include "text_transform.h"

namespace Transforms {

// Wraps the text into its rectangle and cuts it off there. False when the frame is not a 32-bit one, when the
// rectangle or the font is empty, or when the font is far larger than any screen.
bool DrawTextInto(IPixelFrame& frame, const TextTransform& transform);

}  // namespace Transforms

#pragma once

#include "tracking/text/text_editor.h"
#include "tracking/track_geometry.h"

namespace Tracking {

// What CTrackPainter::DrawEditedText shows.
struct EditedText {
    const TextLines& lines;
    const TextStyle& style;
    TurnedBox frame;  // in window pixels
    double zoom;
    TextRange selection;
    TextPosition caret;
    bool drawGlyphs;
};

}  // namespace Tracking

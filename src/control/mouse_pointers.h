#pragma once

#include "tracking/track_object.h"

// The values of formatMousePointer.
enum MousePointerCodes : LONG {
    kPointerOfTrack,  // whatever the track under the mouse asks for
    kPointerArrow,
    kPointerCross,
    kPointerIBeam,
    kPointerIcon,
    kPointerSize,
    kPointerSizeNESW,
    kPointerSizeNS,
    kPointerSizeNWSE,
    kPointerSizeWE,
    kPointerUpArrow,
    kPointerWait,
    kPointerNo,
    kPointerAppStarting,
    kPointerHelp,
    kPointerSizeAll,
    kPointerHand,
    kPointerRotate,
    kPointerFrameMove,
};

MousePointerCodes PointerCodeOf(Tracking::TrackCursorKind kind);

// Null for a code that names no cursor.
HCURSOR LoadPointer(LONG code);

#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string_view>

#include "tracking/track_object.h"

namespace Core {

// Runs the command that the text's one element names, on the track that it numbers, and tells whether it was
// handled. Only a question writes the answer, over whatever it held: a string, empty when it fails. A number
// that is none of the tracks throws E_INVALIDARG, unless there are no tracks at all.
bool ExecuteBezierCommand(std::wstring_view text, VARIANT& answer, const Tracking::TrackList& tracks);

}  // namespace Core

#pragma once

#include <string_view>

#include "xml/track_element.h"

namespace XmlUtils {

// How one kind of track appears in XML.
struct TrackKind {
    Tracking::TrackType type;
    std::wstring_view word;
    // Null when the element does not hold enough for a track.
    Tracking::TrackPtr (*read)(const TrackReader& in);
    // The attributes that follow the word. The track is of this kind.
    void (*write)(TrackWriter& out, const Tracking::CTrackObject& track);
};

// Null when there is none.
const TrackKind* FindTrackKind(Tracking::TrackType type);
const TrackKind* FindTrackKind(std::wstring_view word);

}  // namespace XmlUtils

#pragma once

#include <optional>

#include "platform/com/connection_point.h"
#include "xml/host_scale.h"

// The Type argument of the shape events.
enum TrackEventKind : int {
    TRACKEVENT_OTHER = -1,
    TRACKEVENT_GRAB = 0,
    TRACKEVENT_EDIT = 1,
    TRACKEVENT_DROP = 2,
    TRACKEVENT_FINISH = 3,
    TRACKEVENT_TEXT_EDIT_END = 4,
    TRACKEVENT_TEXT_EDIT_BEGIN = 5,
    TRACKEVENT_TEXT_CHANGE = 6,
};

// The operations of TrackChange that are not a track's notification.
inline constexpr int TRACKCHANGE_BEGIN_TRACKS = 101010001;
inline constexpr int TRACKCHANGE_END_TRACK = 101010002;

TrackEventKind EventKindOf(Messages::TrackMessageCode code);

// Raises the event that is named after the track's shape, with its geometry in host units. A track without
// points, a curve and an effect have none.
void FireTrackEvent(Platform::ConnectionPoint& events, TrackEventKind kind,
                    const Tracking::CTrackObject& track, const HostScale& scale);

#pragma once

#include "tracking/track_object.h"

namespace Tracking {

// A host may end a track from inside one of that track's own notifications. Ended tracks therefore wait
// here, alive but unheard, until the control knows that no call into them is on the stack.
class RetiredTracks {
public:
    // These take the tracks out of their argument, or throw and change nothing.
    void Retire(TrackPtr& track) {
        if (!track) return;
        tracks_.push_back(std::move(track));
        tracks_.back()->SetReceiver(nullptr);
    }

    void Retire(TrackList& tracks) {
        tracks_.reserve(tracks_.size() + tracks.size());
        for (TrackPtr& track : tracks) Retire(track);
        tracks.clear();
    }

    void DeleteAll() { tracks_ = TrackList(); }

private:
    TrackList tracks_;
};

}  // namespace Tracking

#pragma once

namespace Messages {

// Hosts see these numbers as the Operation of TrackChange.
enum TrackMessageCode : int {
    TRACKMSG_POINT_GRAB = 17001,
    TRACKMSG_DRAG_END = 17002,
    TRACKMSG_SHAPE_EDIT = 17003,
    TRACKMSG_TRACK_MOVE = 17004,
    TRACKMSG_POINT_REMOVE = 17005,  // taken, though no track sends it: a deletion goes out as an edit
    TRACKMSG_TEXT_EDIT_END = 17006,
    TRACKMSG_TEXT_EDIT_BEGIN = 17007,
    TRACKMSG_TEXT_CHANGE = 17008,
    TRACKMSG_STATE_CHANGE = 17100,
};

struct TrackMessage {
    TrackMessageCode code;
    int pointIndex;  // -1 for none; the pan-and-zoom effect puts its active frame here
    int trackId;

    friend bool operator==(const TrackMessage&, const TrackMessage&) = default;
};

class CMessageReceiver {
public:
    // Runs inside the sender's handler and may read, draw or even move the sender: send only once the
    // change is complete.
    virtual void OnTrackMessage(const TrackMessage& message) = 0;

protected:
    ~CMessageReceiver() = default;
};

// False when there is nobody to tell.
inline bool DispatchTrackMessage(CMessageReceiver* receiver, const TrackMessage& message) {
    if (!receiver) return false;
    receiver->OnTrackMessage(message);
    return true;
}

}  // namespace Messages

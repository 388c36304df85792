#include "control/control.h"
#include "control/track_events.h"
#include "xml/track_xml.h"

using namespace Platform;
using namespace Tracking;

namespace {

// The caller finds null when the text cannot be made.
template <typename Make>
HRESULT GetText(BSTR* value, Make make) {
    return Guard([&] {
        Required(value) = nullptr;
        *value = MakeBstr(make()).release();
    });
}

}  // namespace

STDMETHODIMP Scenara5::BeginTracks(BSTR xml) {
    return Call([&] {
        const bool loaded = trackManager_.BeginTracks(TextOf(xml), Scale());
        retiredTracks_.Retire(currentTrack_);
        if (!loaded) return S_FALSE;
        Redraw(RedrawMode::kOverlaysOnly);
        Events().Raise(DISPID_TrackChange, 0, TRACKCHANGE_BEGIN_TRACKS);
        return S_OK;
    });
}

STDMETHODIMP Scenara5::EndTrack() {
    return Call([&] {
        if (!IsReady()) return;
        if (currentTrack_) {
            if (currentTrack_.get() == finishingTrack_) return;  // called from its own last event
            FinishCurrentTrack();
        } else if (trackManager_.HasTracks()) {
            trackManager_.DeleteTracks();
            Events().Raise(DISPID_TrackChange, 0, TRACKCHANGE_END_TRACK);
        }
        Redraw(RedrawMode::kOverlaysOnly);
    });
}

STDMETHODIMP Scenara5::MoveTrack(double dX, double dY) {
    return Call([&] {
        if (!IsReady()) return;
        if (currentTrack_) {
            currentTrack_->Offset({dX, dY});
        } else if (!trackManager_.MoveTracks({dX, dY})) {
            return;
        }
        Redraw(RedrawMode::kOverlaysOnly);
    });
}

STDMETHODIMP Scenara5::get_trackType(LONG* value) {
    return Get<LONG>(currentTrack_ ? currentTrack_->Type() : TRACKTYPE_NONE, value);
}

STDMETHODIMP Scenara5::get_Serialize(BSTR* value) {
    return GetText(value, [&] {
        return currentTrack_ ? XmlUtils::WriteTrackXml(*currentTrack_, Scale())
                             : trackManager_.SerializeTracks(Scale());
    });
}

STDMETHODIMP Scenara5::get_Settings(BSTR* value) {
    return GetText(value, [&] { return trackManager_.SerializeSettings(); });
}

STDMETHODIMP Scenara5::put_Settings(BSTR value) {
    return Guard([&] { trackManager_.LoadSettings(TextOf(value)); });
}

STDMETHODIMP Scenara5::Command(BSTR commandXml, VARIANT* answer) {
    return Call([&] { return trackManager_.Command(TextOf(commandXml), Required(answer)) ? S_OK : S_FALSE; });
}

void Scenara5::SetCurrentTrack(TrackPtr track) {
    if (!track) return;
    retiredTracks_.Retire(currentTrack_);
    currentTrack_ = std::move(track);
    currentTrack_->SetReceiver(this);
    Redraw(RedrawMode::kOverlaysOnly);
}

void Scenara5::FinishCurrentTrack() {
    const auto finishing = ScopedValue<const CTrackObject*>(finishingTrack_, currentTrack_.get());
    FireTrackEvent(Events(), TRACKEVENT_FINISH, *currentTrack_, Scale());
    // The handler may have begun the next track already.
    if (currentTrack_.get() == finishingTrack_) retiredTracks_.Retire(currentTrack_);
}

void Scenara5::OnTrackMessage(const Messages::TrackMessage& message) {
    // While the manager holds tracks, even the current track's edits go out as TrackChange. Hosts rely on it.
    if (trackManager_.HasTracks()) {
        ReportManagedTrack(message);
    } else if (!currentTrack_ || currentTrack_->Count() == 0) {
        return;
    } else if (const TrackEventKind kind = EventKindOf(message.code); kind != TRACKEVENT_OTHER) {
        FireTrackEvent(Events(), kind, *currentTrack_, Scale());
    }
    Redraw(RedrawMode::kOverlaysOnly);
}

void Scenara5::ReportManagedTrack(const Messages::TrackMessage& message) {
    // The inner track of a curve has the id -1, and is looked up as the first track.
    const int index = message.trackId == -1 ? 0 : message.trackId;
    const CTrackObject* track = trackManager_.GetTrack(index);
    if (!track) return;

    const int reportedId = track->Type() == TRACKTYPE_EFFECT_PAN_ZOOM ? message.pointIndex : message.trackId;
    Events().Raise(DISPID_TrackChange, reportedId, int{message.code});
    if (track == trackManager_.GetTrack(index) &&
        track->Type() == TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT) {
        FireTrackEvent(Events(), EventKindOf(message.code), *track, Scale());
    }
}

#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <string_view>

#include "tracking/retired_tracks.h"
#include "tracking/track_painter.h"
#include "tracking/tracking.h"
#include "xml/host_scale.h"
#include "xml/settings_xml.h"

namespace Core {

// The set of tracks that a host loads as XML, and their look. A track's index is its id and its place in the
// stack: 0 lies at the bottom.
class CTrackManagerImp final : public Tracking::ITracking {
public:
    // Tracks that leave the set go to `retired`: one of them may be in the middle of a notification.
    explicit CTrackManagerImp(Tracking::RetiredTracks& retired) : retired_(retired) {}

    void SetReceiver(Messages::CMessageReceiver* receiver) override { receiver_ = receiver; }

    // Replaces the set. False when the text gives no track, which leaves the set empty. A throw leaves it as
    // it was.
    bool BeginTracks(std::wstring_view text, const HostScale& scale);
    void DeleteTracks();
    std::wstring SerializeTracks(const HostScale& scale) const;
    // See CTrackObjectText::SetWindow.
    void SetTextTracksWindow(HWND window);
    bool IsEditingText() const;

    bool HasTracks() const { return !tracks_.empty(); }
    // Null when there is none at the index.
    Tracking::CTrackObject* GetTrack(int index) const;

    bool Draw(HDC dc, const Tracking::ViewMapping& mapping) override;
    bool MoveTracks(Tracking::PointXY distance) override;
    // A press goes to the topmost track that it hits; any other message goes to all, topmost first.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Tracking::TrackCursor GetCursor(POINT position) override;

    // See ExecuteBezierCommand.
    bool Command(std::wstring_view text, VARIANT& answer) override;

    void LoadSettings(std::wstring_view text);
    std::wstring SerializeSettings() const;

private:
    void RenumberTracks();
    Tracking::CTrackObject* TopmostTrackAt(POINT position) const;
    bool HasSeveralTextTracks() const;
    // Only one text is edited at a time: a double click picks it, and the input method writes to it alone.
    void RouteToOneTextTrack(UINT message, WPARAM wParam, LPARAM lParam);
    // Stops, and answers false, when a visit ends the set.
    template <typename Visit>
    bool WalkFromTop(Visit visit);

    Tracking::RetiredTracks& retired_;
    Messages::CMessageReceiver* receiver_ = nullptr;
    Tracking::TrackList tracks_;
    unsigned generation_ = 0;  // changes with the set, so that a walk can tell when a handler has ended it
    Tracking::CTrackPainter sharedPainter_;
    XmlUtils::PainterList painters_;  // by track index; in use only while there is one for every track
};

}  // namespace Core

#include "core/track_manager.h"

#include <ranges>

#include "platform/input.h"
#include "xml/track_xml.h"

namespace Core {

using namespace Tracking;

bool CTrackManagerImp::BeginTracks(std::wstring_view text, const HostScale& scale) {
    TrackList loaded = XmlUtils::ReadTrackSet(text, scale);
    DeleteTracks();
    tracks_ = std::move(loaded);
    for (int id = 0; const TrackPtr& track : tracks_) {
        track->SetReceiver(receiver_);
        track->SetId(id++);
    }
    return HasTracks();
}

void CTrackManagerImp::DeleteTracks() {
    retired_.Retire(tracks_);
    ++generation_;
}

std::wstring CTrackManagerImp::SerializeTracks(const HostScale& scale) const {
    return XmlUtils::WriteTrackCompoundXml(tracks_, scale);
}

CTrackObject* CTrackManagerImp::GetTrack(int index) const {
    return index >= 0 && index < std::ssize(tracks_) ? tracks_[index].get() : nullptr;
}

bool CTrackManagerImp::Draw(HDC dc, const ViewMapping& mapping) {
    const bool eachHasPainter = painters_.size() >= tracks_.size();
    const auto sharedLoan = sharedPainter_.Borrow(dc);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (eachHasPainter) {
            const auto loan = painters_[i]->Borrow(dc);
            tracks_[i]->Draw(*painters_[i], mapping);
        } else {
            tracks_[i]->Draw(sharedPainter_, mapping);
        }
    }
    return HasTracks();
}

bool CTrackManagerImp::MoveTracks(PointXY distance) {
    for (const TrackPtr& track : tracks_) track->Offset(distance);
    return HasTracks();
}

bool CTrackManagerImp::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!HasTracks()) return false;
    if (message != WM_LBUTTONDOWN) {
        Broadcast(message, wParam, lParam);
    } else if (CTrackObject* track = TopmostTrackAt(Platform::PointOfMessage(lParam))) {
        track->OnMessage(message, wParam, lParam);
    }
    return true;
}

TrackCursor CTrackManagerImp::GetCursor(POINT position) {
    // A cursor without a hit, such as the one for inserting a vertex, shows only for the bottom track.
    TrackCursor cursor;
    for (const TrackPtr& track : tracks_ | std::views::reverse) {
        cursor = track->GetCursor(position);
        if (cursor.kind != TrackCursorKind::kNone && cursor.hit != TrackHitKind::kNothing) break;
    }
    return cursor;
}

void CTrackManagerImp::LoadSettings(std::wstring_view text) {
    XmlUtils::ReadSettingsXml(text, sharedPainter_, painters_);
}

std::wstring CTrackManagerImp::SerializeSettings() const {
    return XmlUtils::WriteSettingsXml(sharedPainter_, painters_);
}

CTrackObject* CTrackManagerImp::TopmostTrackAt(POINT position) const {
    for (const TrackPtr& track : tracks_ | std::views::reverse) {
        if (track->HitTest(position) != kNoPoint) return track.get();
    }
    return nullptr;
}

void CTrackManagerImp::Broadcast(UINT message, WPARAM wParam, LPARAM lParam) {
    const unsigned generation = generation_;
    for (size_t left = tracks_.size(); left > 0 && generation == generation_; --left) {
        tracks_[left - 1]->OnMessage(message, wParam, lParam);
    }
}

}  // namespace Core

#include "core/track_manager.h"

#include <algorithm>
#include <ranges>

#include "core/command_dispatcher.h"
#include "platform/input.h"
#include "tracking/text/text_track.h"
#include "xml/track_xml.h"

namespace Core {

using namespace Tracking;

template <typename Visit>
bool CTrackManagerImp::WalkFromTop(Visit visit) {
    const unsigned generation = generation_;
    for (size_t left = tracks_.size(); left > 0; --left) {
        visit(*tracks_[left - 1]);
        if (generation != generation_) return false;
    }
    return true;
}

bool CTrackManagerImp::BeginTracks(std::wstring_view text, const HostScale& scale) {
    TrackList loaded = XmlUtils::ReadTrackSet(text, scale);
    DeleteTracks();
    tracks_ = std::move(loaded);
    for (const TrackPtr& track : tracks_) track->SetReceiver(receiver_);
    RenumberTracks();
    return HasTracks();
}

void CTrackManagerImp::DeleteTracks() {
    retired_.Retire(tracks_);
    ++generation_;
}

std::wstring CTrackManagerImp::SerializeTracks(const HostScale& scale) const {
    return XmlUtils::WriteTrackCompoundXml(tracks_, scale);
}

void CTrackManagerImp::SetTextTracksWindow(HWND window) {
    for (const TrackPtr& track : tracks_) {
        if (CTrackObjectText* text = AsTextTrack(track.get())) text->SetWindow(window);
    }
}

bool CTrackManagerImp::IsEditingText() const {
    return std::ranges::any_of(tracks_, IsEditedText, &TrackPtr::get);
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
    if (message == WM_LBUTTONDOWN) {
        CTrackObject* track = TopmostTrackAt(Platform::PointOfMessage(lParam));
        if (track) track->OnMessage(message, wParam, lParam);
    } else if ((message == WM_LBUTTONDBLCLK || message == WM_IME_ENDCOMPOSITION) && HasSeveralTextTracks()) {
        RouteToOneTextTrack(message, wParam, lParam);
    } else {
        WalkFromTop([&](CTrackObject& track) { track.OnMessage(message, wParam, lParam); });
    }
    return true;
}

TrackCursor CTrackManagerImp::GetCursor(POINT position) {
    // A cursor without a hit, such as the one for inserting a vertex, yields to the tracks below.
    TrackCursor cursor;
    for (const TrackPtr& track : tracks_ | std::views::reverse) {
        const TrackCursor wish = track->GetCursor(position);
        if (wish.kind == TrackCursorKind::kNone && track->KeepsCursorWhenMissed()) continue;
        cursor = wish;
        if (cursor.kind != TrackCursorKind::kNone && cursor.hit != TrackHitKind::kNothing) break;
    }
    return cursor;
}

bool CTrackManagerImp::Command(std::wstring_view text, VARIANT& answer) {
    return ExecuteBezierCommand(text, answer, tracks_);
}

void CTrackManagerImp::LoadSettings(std::wstring_view text) {
    XmlUtils::ReadSettingsXml(text, sharedPainter_, painters_);
}

std::wstring CTrackManagerImp::SerializeSettings() const {
    return XmlUtils::WriteSettingsXml(sharedPainter_, painters_);
}

void CTrackManagerImp::RenumberTracks() {
    for (int id = 0; const TrackPtr& track : tracks_) track->SetId(id++);
}

CTrackObject* CTrackManagerImp::TopmostTrackAt(POINT position) const {
    for (const TrackPtr& track : tracks_ | std::views::reverse) {
        if (track->HitTest(position) != kNoPoint) return track.get();
    }
    return nullptr;
}

bool CTrackManagerImp::HasSeveralTextTracks() const {
    return std::ranges::count_if(tracks_, AsTextTrack, &TrackPtr::get) > 1;
}

void CTrackManagerImp::RouteToOneTextTrack(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool isDoubleClick = message == WM_LBUTTONDBLCLK;
    const CTrackObject* chosen = nullptr;
    WalkFromTop([&](CTrackObject& track) {
        CTrackObjectText* text = AsTextTrack(&track);
        if (chosen || !text) return;
        if (isDoubleClick ? text->HitTest(Platform::PointOfMessage(lParam)) != kNoPoint : text->IsEditing()) {
            chosen = text;
        }
    });

    const auto endOtherEdit = [&](CTrackObject& track) {
        CTrackObjectText* text = AsTextTrack(&track);
        if (text && text != chosen) text->EndEdit();
    };
    if (isDoubleClick && !WalkFromTop(endOtherEdit)) return;
    WalkFromTop([&](CTrackObject& track) {
        if (&track == chosen || !AsTextTrack(&track)) track.OnMessage(message, wParam, lParam);
    });
}

}  // namespace Core

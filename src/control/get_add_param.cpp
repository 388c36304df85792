#include <algorithm>
#include <array>

#include "control/control.h"

using namespace Platform;
using namespace Tracking;

namespace {

// In image units, unlike the caret's y: hosts rely on that.
double CaretX(CTrackObject* track) {
    CTrackObjectTextRotatable* text = AsRotatableText(track);
    return text ? text->GetCaretX() : 0;
}

double CaretY(CTrackObject* track, const HostScale& scale) {
    const CTrackObjectTextRotatable* text = AsRotatableText(track);
    return text ? scale.ToHostY(text->GetCaretY()) : 0;
}

int HitKindAt(CTrackObject* track, POINT position) {
    return static_cast<int>(track ? track->GetCursor(position).hit : TrackHitKind::kNothing);
}

// Left, top, right and bottom of a rotatable text box as it would stand upright, in host units.
Variant UprightTextBox(CTrackObject* track, const HostScale& scale) {
    Variant numbers;
    if (AsRotatableText(track)) {
        const DoubleRect box = scale.ToHost(TurnedBoxOf(*track).box);
        numbers.parray = MakeSafeArray(std::array{box.left, box.top, box.right, box.bottom}).release();
        numbers.vt = VT_ARRAY | VT_R8;
    }
    return numbers;
}

}  // namespace

STDMETHODIMP Scenara5::GetAddParam(BSTR name, VARIANT* value) {
    // An empty answer leaves the caller's value as it is.
    struct Param {
        std::wstring_view name;
        Variant (*get)(Scenara5& self);
    };
    static constexpr Param kParams[] = {
        {L"GetScreenImage",
         [](Scenara5& self) { return Variant(Query<IUnknown>(self.GetScreenImage().Get()).Get()); }},
        {L"CARETX", [](Scenara5& self) { return Variant(CaretX(self.AddressedTrack())); }},
        {L"CARETY", [](Scenara5& self) { return Variant(CaretY(self.AddressedTrack(), self.Scale())); }},
        {L"TrackingColors", [](Scenara5& self) { return Variant(self.colorScheme_); }},
        {L"TrackChangeType",
         [](Scenara5& self) { return Variant(HitKindAt(self.currentTrack_.get(), self.CursorInClient())); }},
        {L"TrackTextRotatable",
         [](Scenara5& self) { return UprightTextBox(self.currentTrack_.get(), self.Scale()); }},
    };

    return Call([&] {
        VARIANT& result = Required(value);
        const auto* param = std::ranges::find(kParams, TextOf(name), &Param::name);
        Variant answer = param != std::end(kParams) ? param->get(*this) : GetViewSetting(TextOf(name));
        if (answer.vt != VT_EMPTY) result = answer.Detach();
    });
}

#include <algorithm>

#include "control/control.h"

using namespace Platform;

STDMETHODIMP Scenara5::GetAddParam(BSTR name, VARIANT* value) {
    // An empty answer leaves the caller's value as it is.
    struct Param {
        std::wstring_view name;
        Variant (*get)(Scenara5& self);
    };
    static constexpr Param kParams[] = {
        {L"GetScreenImage",
         [](Scenara5& self) { return Variant(Query<IUnknown>(self.GetScreenImage().Get()).Get()); }},
        {L"TrackingColors", [](Scenara5& self) { return Variant(self.colorScheme_); }},
    };

    return Call([&] {
        VARIANT& result = Required(value);
        const auto* param = std::ranges::find(kParams, TextOf(name), &Param::name);
        Variant answer = param != std::end(kParams) ? param->get(*this) : GetViewSetting(TextOf(name));
        if (answer.vt != VT_EMPTY) result = answer.Detach();
    });
}

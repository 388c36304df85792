#include <algorithm>

#include "control/control.h"
#include "platform/variant_reading.h"

using namespace Platform;

STDMETHODIMP Scenara5::SetAddParam(BSTR name, VARIANT value) {
    struct Param {
        std::wstring_view name;
        void (*set)(Scenara5& self, const VARIANT& value);
    };
    static constexpr Param kParams[] = {
        {L"SetImage",
         [](Scenara5& self, const VARIANT& value) { self.LoadPixelFrame(ObjectOf(value).Get()); }},
        {L"BlockPaint", [](Scenara5& self, const VARIANT& value) { self.blockPaint_ = FlagOf(value); }},
    };

    return Call([&] {
        const auto* param = std::ranges::find(kParams, TextOf(name), &Param::name);
        if (param != std::end(kParams)) param->set(*this, value);
    });
}

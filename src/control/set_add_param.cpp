#include <algorithm>

#include "control/control.h"
#include "platform/variant_reading.h"
#include "rendering/view/view_params.h"

using namespace ImageRendering;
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
        {L"SetImageNULL", [](Scenara5& self, const VARIANT&) { self.FreeImage(); }},
        {L"CustomizeScheme",
         [](Scenara5& self, const VARIANT& value) { self.SetCustomizeScheme(IntOf(value) == 1); }},
        {L"SetRenderModes",
         [](Scenara5& self, const VARIANT& value) { self.SetViewXml(ReadRenderModesXml, value); }},
        {L"SetGridOptions",
         [](Scenara5& self, const VARIANT& value) { self.SetViewXml(ReadGridOptionsXml, value); }},
        {L"SetRullers", [](Scenara5& self, const VARIANT& value) { self.SetViewXml(ReadRullersXml, value); }},
    };

    return Call([&] {
        const auto* param = std::ranges::find(kParams, TextOf(name), &Param::name);
        if (param == std::end(kParams)) return SetViewSetting(TextOf(name), value);
        param->set(*this, value);
    });
}

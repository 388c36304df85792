#include <algorithm>

#include "control/control.h"
#include "platform/variant_reading.h"
#include "rendering/view/view_params.h"

using namespace ImageRendering;
using namespace Platform;
using namespace Tracking;

namespace {

XmlUtils::CXmlNode XmlOf(const VARIANT& value) {
    return XmlUtils::CXmlNode::FromXml(StringOf(value));
}

void SetOption(CTrackObject* track, bool TextOptions::*option, bool on) {
    if (CTrackObjectText* text = AsTextTrack(track)) text->Options().*option = on;
}

}  // namespace

STDMETHODIMP Scenara5::SetAddParam(BSTR name, VARIANT value) {
    // Each row reads its value before it changes anything, so a value of the wrong kind changes nothing.
    using Value = const VARIANT&;
    struct Param {
        std::wstring_view name;
        void (*set)(Scenara5& self, Value value);
    };
    static constexpr Param kParams[] = {
        // The image and its view.
        {L"SetImage", [](Scenara5& self, Value value) { self.LoadPixelFrame(ObjectOf(value).Get()); }},
        {L"MediaData",
         [](Scenara5& self, Value value) { ThrowIfFailed(self.SetMediaData(ObjectOf(value).Get())); }},
        {L"SetImageNULL", [](Scenara5& self, Value) { self.FreeImage(); }},
        {L"CustomizeScheme", [](Scenara5& self, Value value) { self.SetCustomizeScheme(IntOf(value) == 1); }},
        {L"SetRenderModes", [](Scenara5& self, Value value) { self.SetViewXml(ReadRenderModesXml, value); }},
        {L"SetGridOptions", [](Scenara5& self, Value value) { self.SetViewXml(ReadGridOptionsXml, value); }},
        {L"SetRullers", [](Scenara5& self, Value value) { self.SetViewXml(ReadRullersXml, value); }},

        // Tracks.
        {L"TrackingColors",
         [](Scenara5& self, Value value) { ThrowIfFailed(self.put_trackColorScheme(IntOf(value))); }},
        {L"BlockPaint", [](Scenara5& self, Value value) { self.blockPaint_ = FlagOf(value); }},
        {L"SetBounding", [](Scenara5& self, Value value) { self.ReadBounding(XmlOf(value)); }},
        {L"SetSticking", [](Scenara5& self, Value value) { self.ReadSticking(XmlOf(value)); }},
        {L"SetSectorRationRange",
         [](Scenara5& self, Value value) { self.ReadSectorRatioRange(XmlOf(value)); }},
        {L"noresize", [](Scenara5& self, Value value) { self.ReadNoResize(XmlOf(value)); }},
        {L"sizesmode", [](Scenara5& self, Value value) { self.ReadSizesMode(XmlOf(value)); }},

        // Text tracks.
        {L"TextBlockEditing",
         [](Scenara5& self, Value value) {
             SetOption(self.currentTrack_.get(), &TextOptions::blockEditing, FlagOf(value));
         }},
        {L"TextBlockResize",
         [](Scenara5& self, Value value) {
             SetOption(AsRotatableText(self.currentTrack_.get()), &TextOptions::blockResize, FlagOf(value));
         }},
        {L"EnableDrawText",
         [](Scenara5& self, Value value) {
             self.enableDrawText_ = FlagOf(value);
             SetOption(self.AddressedTrack(), &TextOptions::drawText, self.enableDrawText_);
         }},
        {L"ResizeShapeToFitText",
         [](Scenara5& self, Value value) {
             self.resizeShapeToFitText_ = FlagOf(value);
             SetOption(AsRotatableText(self.AddressedTrack()), &TextOptions::fitToText,
                       self.resizeShapeToFitText_);
         }},

        // Effects.
        {L"SetImageTracking",
         [](Scenara5& self, Value value) { self.trackingImage_.Set(ObjectOf(value).Get()); }},
        {L"SetImageTrackingAlpha",
         [](Scenara5& self, Value value) { self.trackingImage_.LimitAlpha(SaturateToInt(DoubleOf(value))); }},
        {L"SetXMLEffect",
         [](Scenara5& self, Value value) {
             self.textEffect_.SetEffectXml(StringOf(value));
             self.enableDrawText_ = false;  // the effect takes the place of the glyphs of new text tracks
         }},
        {L"SetText", [](Scenara5& self, Value value) { self.textOverlay_.SetText(StringOf(value)); }},
        {L"SetTextXmlEffect",
         [](Scenara5& self, Value value) {
             self.textOverlay_.SetEffectXml(StringOf(value), self.viewport_.zoom);
         }},
    };

    return Call([&] {
        const auto* param = std::ranges::find(kParams, TextOf(name), &Param::name);
        if (param == std::end(kParams)) return SetViewSetting(TextOf(name), value);
        param->set(*this, value);
    });
}

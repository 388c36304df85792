/*
 * Translates named parameters and XML options into calls on a CViewManager, and reads parameters
 * back. SetViewParam sends names with an effect of their own to the matching method and the rest
 * through Change to SetField. The three XML readers share ReadXml, which lets them fill in a copy
 * of the settings and hands it over as a whole. Values are mostly stored unchecked, and the code
 * that uses them has to cope with odd ones.
 */
#include "rendering/view/view_params.h"

#include "platform/variant_reading.h"
#include "xml/xml_node.h"

namespace ImageRendering {
namespace {

using Platform::BitsOf;
using Platform::DoubleOf;
using Platform::FlagOf;
using Platform::Variant;
using XmlUtils::CXmlNode;

// Unsigned is welcome too, since that is how RullersType reads back.
int SignedBitsOf(const VARIANT& value) {
    return static_cast<int>(BitsOf(value));
}

Variant Unsigned(ULONG value) {
    Variant result;
    result.vt = VT_UI4;
    result.ulVal = value;
    return result;
}

Variant Truncated(double value) {
    return Variant(Platform::SaturateToInt(value));
}

// The names that stand for plain fields.
void SetField(ViewSettings& settings, std::wstring_view name, const VARIANT& value) {
    // At most one of these names matches. An unknown one alters no field and raises no error,
    // though Change still marks the frame as stale. A centre set here lasts only until the next
    // Render if a fit is in force.
    if (name == L"CenterX") settings.viewport.center.x = DoubleOf(value);
    if (name == L"CenterY") settings.viewport.center.y = DoubleOf(value);
    if (name == L"EnableRullerUp") settings.rullers.sides.up = FlagOf(value);
    if (name == L"EnableRullerDown") settings.rullers.sides.down = FlagOf(value);
    if (name == L"EnableRullerLeft") settings.rullers.sides.left = FlagOf(value);
    if (name == L"EnableRullerRight") settings.rullers.sides.right = FlagOf(value);
    if (name == L"BackClearColor") settings.backClearColor = BitsOf(value);
    if (name == L"EnableGid") settings.enableGid = FlagOf(value);
    if (name == L"ZoomToFitOffsetPX") settings.zoomToFitOffsetPX = DoubleOf(value);
    if (name == L"ZoomToWindowHalf") {
        settings.zoomToWindowHalf = SignedBitsOf(value);
        // UpdateLayout looks at the half placement only while fitMode is off. A number that names
        // no placement thus ends fitting altogether and leaves the viewport where it is.
        settings.fitMode = false;
    }
}

// All or nothing, also when memory runs out halfway.
template <typename Read>
bool ReadXml(CViewManager& view, std::wstring_view xml, Read read) {
    const CXmlNode node = CXmlNode::FromXml(xml);
    if (!node) return false;
    // Starting from the current settings means that whatever `read` does not touch keeps its
    // value.
    ViewSettings changed = view.Settings();
    read(node, changed);
    view.Change([&](ViewSettings& settings) { settings = changed; });
    return true;
}

}  // namespace

void SetViewParam(CViewManager& view, std::wstring_view name, const VARIANT& value) {
    if (name == L"Zoom") return view.SetZoom(DoubleOf(value), CViewManager::Recenter::kIfSmaller);
    // The braces accept any int, also one that names no type; the rulers then stay hidden.
    if (name == L"RullersType") return view.SetRullersType(RullersType{SignedBitsOf(value)});
    if (name == L"EnableFastWindow") return view.EnableFastWindow(BitsOf(value) != 0);
    // For this name and the next, `value` is ignored: the name alone is the command.
    if (name == L"BeginUpdate") return view.BeginUpdate();
    if (name == L"EndUpdate") return view.EndUpdate();
    view.Change([&](ViewSettings& settings) { SetField(settings, name, value); });
}

Variant GetViewParam(const CViewManager& view, std::wstring_view name) {
    const ViewSettings& settings = view.Settings();
    // The preview dates from the last Render, while zoom and centre come straight from the
    // settings. After a change the two may disagree until the next frame.
    const Tracking::DoubleRect& preview = view.Layout().preview;
    if (name == L"Zoom") return Variant(settings.viewport.zoom);
    if (name == L"CenterX") return Variant(settings.viewport.center.x);
    if (name == L"CenterY") return Variant(settings.viewport.center.y);
    if (name == L"ImageWidth") return Variant(view.ImageSize().cx);
    if (name == L"ImageHeight") return Variant(view.ImageSize().cy);
    if (name == L"PreviewLeft") return Truncated(preview.left);
    if (name == L"PreviewRight") return Truncated(preview.right);
    if (name == L"PreviewTop") return Truncated(preview.top);
    if (name == L"PreviewBottom") return Truncated(preview.bottom);
    if (name == L"BackClearColor") return Unsigned(settings.backClearColor);
    // A negative type comes out as a large number: -1 reads back as 4294967295, which SignedBitsOf
    // is there to accept again.
    if (name == L"RullersType") return Unsigned(static_cast<ULONG>(settings.rullers.rullersType));
    if (name == L"ZoomToFitOffsetPX") return Variant(settings.zoomToFitOffsetPX);
    // Tells whether the fast window is really running, so it can be 0 even after a request to
    // enable it.
    if (name == L"EnableFastWindow") return Variant(view.IsFastWindowRunning() ? 1 : 0);
    if (name == L"ZoomToWindowHalf") return Variant(settings.zoomToWindowHalf);
    // Also the answer for some names that can be set, such as EnableGid.
    return {};
}

bool ReadRullersXml(CViewManager& view, std::wstring_view xml) {
    return ReadXml(view, xml, [](const CXmlNode& node, ViewSettings& settings) {
        CRullers& rullers = settings.rullers;
        rullers.rullersType = RullersType{node.GetInt(L"type")};
        // All four sides are replaced at once. The initializers must keep the order in which
        // RulerSides declares its members.
        rullers.sides = {.up = node.GetFlag(L"top"),
                         .down = node.GetFlag(L"bottom"),
                         .left = node.GetFlag(L"left"),
                         .right = node.GetFlag(L"right")};
        rullers.alignCenter = node.GetFlag(L"align_center");
        // The other types leave the custom unit alone, so its size is still there when that type
        // is chosen again through SetViewParam.
        if (rullers.rullersType != RullersType::kCustomUnits) return;
        rullers.unitWidth = node.GetInt(L"unit_w", 100);
        // The XML gives a percentage: 25 becomes 0.25, and a missing value becomes 0.5. The
        // divisor must stay a double, or 25 would become 0.
        rullers.unitRange = node.GetInt(L"unit_range", 50) / 100.0;
    });
}

bool ReadGridOptionsXml(CViewManager& view, std::wstring_view xml) {
    return ReadXml(view, xml, [](const CXmlNode& node, ViewSettings& settings) {
        settings.enableGid = node.GetFlag(L"visible");
        settings.grid = {.fullFill = node.GetFlag(L"fullfill"),
                         .alignCenter = node.GetFlag(L"align_center"),
                         .step = node.GetInt(L"size"),
                         .foreColor = static_cast<Pixel>(node.GetColor(L"forecolor")),
                         .backColor = static_cast<Pixel>(node.GetColor(L"backcolor")),
                         .width = node.GetDouble(L"width")};
    });
}

bool ReadRenderModesXml(CViewManager& view, std::wstring_view xml) {
    return ReadXml(view, xml, [](const CXmlNode& node, ViewSettings& settings) {
        for (const CXmlNode& mode : node.GetNodes(L"mode")) {
            // As unsigned, a negative index becomes huge, -1 turning into 4294967295, so the one
            // comparison below rejects it along with those past the end. Modes that are not listed
            // keep their state.
            const auto id = static_cast<unsigned>(mode.GetInt(L"ind"));
            // Only the low byte decides: 1 and 255 switch the mode on, while 256 has a low byte of
            // 0 and switches it off.
            if (id < settings.options.size()) settings.options[id] = LOBYTE(mode.GetInt(L"enable")) != 0;
        }
    });
}

}  // namespace ImageRendering

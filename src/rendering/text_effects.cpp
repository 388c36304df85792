/*
 * Turns effect XML into a stored look and, at each render, into a transform text that a COM engine
 * runs on the frame. The setters must come first: LoadEffect sets the flag that both Render
 * methods test before anything else. Both then end in Transform, which creates the engine once and
 * keeps it for later calls.
 */
#include "rendering/text_effects.h"

#include "rendering/frame_pixels.h"

using namespace Platform;

namespace ImageRendering {
namespace {

constexpr LONG kSourceNumber = -10;
constexpr LONG kResultIndex = 0;

// Stricter than a test for emptiness: the box text needs 2 pixels each way, the overlay only 1.
bool HasSidesOfAtLeast(ConstPixelView pixels, int side) {
    return pixels.data && pixels.width >= side && pixels.height >= side;
}

}  // namespace

XmlUtils::CXmlNode CEngineRenderer::LoadEffect(std::wstring_view effectXml) {
    XmlUtils::CXmlNode root = XmlUtils::CXmlNode::FromXml(effectXml);
    hasEffect_ = effectXml.size() > 1;
    return root.IsElement() ? root : XmlUtils::CXmlNode();
}

// Each step builds on the one before, so the chain stops at the first that fails. Load and Run
// report twice, by HRESULT and by flag, and both must be good. The result itself is dropped; it
// only counts that it could be fetched.
bool CEngineRenderer::Transform(IPixelFrame& frame, const std::wstring& transformXml) {
    if (!engine_) engine_ = CreateObject<ITransformEngine>(CLSID_TransformEngine);
    if (!engine_) return false;

    VARIANT_BOOL loaded = VARIANT_FALSE;
    VARIANT_BOOL done = VARIANT_FALSE;
    Variant result;
    return SUCCEEDED(engine_->Load(MakeBstr(transformXml).get(), &loaded)) && loaded == VARIANT_TRUE &&
           SUCCEEDED(engine_->SetSource(kSourceNumber, Variant(Query<IUnknown>(&frame).Get()))) &&
           SUCCEEDED(engine_->Run(&done)) && done == VARIANT_TRUE &&
           SUCCEEDED(engine_->GetResult(kResultIndex, &result));
}

void CTextEffectRenderer::SetEffectXml(std::wstring_view effectXml) {
    if (const XmlUtils::CXmlNode root = LoadEffect(effectXml)) effect_ = XmlUtils::ReadTextEffect(root);
}

bool CTextEffectRenderer::Render(IPixelFrame& frame, std::wstring_view text,
                                 const Tracking::TurnedBox& place) {
    const PixelView pixels = PixelViewOf(frame);
    if (!HasEffect() || !HasSidesOfAtLeast(pixels, 2)) return false;
    const SIZE size{pixels.width, pixels.height};
    return Transform(frame, XmlUtils::BuildTransformXml(effect_, text, place.box, place.Degrees(), size));
}

void CTextOverlayRenderer::SetEffectXml(std::wstring_view effectXml, double zoom) {
    if (const XmlUtils::CXmlNode root = LoadEffect(effectXml)) {
        overlay_ = XmlUtils::ReadTextOverlay(root, text_, zoom);
    }
}

bool CTextOverlayRenderer::Render(IPixelFrame& frame, const Tracking::DoubleRect& rect, double zoom) {
    if (!HasEffect() || !HasSidesOfAtLeast(PixelViewOf(frame), 1)) return false;
    return Transform(frame, XmlUtils::BuildTransformXml(overlay_, rect, zoom));
}

}  // namespace ImageRendering

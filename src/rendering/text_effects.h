#pragma once

// Effect text, which the transform engine draws into a frame in place. Each Render answers whether the engine
// did; one that is missing or fails only means no text.

#include <windows.h>

#include <transform_engine.h>

#include <string>
#include <string_view>

#include "platform/pixel_frames.h"
#include "tracking/track_geometry.h"
#include "xml/effect_xml.h"

namespace ImageRendering {

class CEngineRenderer {
public:
    bool HasEffect() const { return hasEffect_; }

protected:
    // A text of one character or none switches the effect off. Any other switches it on, even one that does
    // not begin with an element. That gives an empty node, and the look stays as it was.
    XmlUtils::CXmlNode LoadEffect(std::wstring_view effectXml);

    bool Transform(IPixelFrame& frame, const std::wstring& transformXml);

private:
    bool hasEffect_ = false;
    Platform::ComPtr<ITransformEngine>
        engine_;  // made when it is first needed, and tried for until it is there
};

// Shows the text that the user is editing in a rotatable box.
class CTextEffectRenderer : public CEngineRenderer {
public:
    void SetEffectXml(std::wstring_view effectXml);

    // The place is in pixels of the frame.
    bool Render(IPixelFrame& frame, std::wstring_view text, const Tracking::TurnedBox& place);

private:
    XmlUtils::TextEffect effect_;
};

// Shows a free text at a rectangle of the image.
class CTextOverlayRenderer : public CEngineRenderer {
public:
    // Counts from the next SetEffectXml on.
    void SetText(std::wstring text) { text_ = std::move(text); }
    void SetEffectXml(std::wstring_view effectXml, double zoom);

    const Tracking::DoubleRect& ImageRect() const { return overlay_.imageRect; }

    // Takes the image rectangle as it lies in the frame.
    bool Render(IPixelFrame& frame, const Tracking::DoubleRect& rect, double zoom);

private:
    std::wstring text_;
    XmlUtils::TextOverlay overlay_;
};

}  // namespace ImageRendering

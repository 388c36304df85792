#pragma once

// The texts in which a host describes the look of effect text, and those that the transform engine is given
// in turn. What the keys mean is the engine's business: they are only copied.

#include <string>
#include <string_view>

#include "tracking/geometry.h"
#include "xml/xml_node.h"

namespace XmlUtils {

// The look of the text that the user is editing in a rotatable box.
struct TextEffect {
    std::wstring token;  // stands on both sides of the text
    std::wstring attributes;
};

// A free text at a rectangle of the image.
struct TextOverlay {
    Tracking::DoubleRect imageRect;
    double fontSize = 0;  // points, at zoom 1
    std::wstring attributes;
};

TextEffect ReadTextEffect(const CXmlNode& root);

// A text that is not empty takes the place of the element's own. The shadow and the edge are scaled by `zoom`
// here, once and for all, while the rectangle and the font follow later changes.
TextOverlay ReadTextOverlay(const CXmlNode& root, std::wstring_view text, double zoom);

// The rectangles are in pixels of the frame that the engine will draw into.
std::wstring BuildTransformXml(const TextEffect& effect, std::wstring_view text,
                               const Tracking::DoubleRect& rect, double degrees, SIZE frame);
std::wstring BuildTransformXml(const TextOverlay& overlay, const Tracking::DoubleRect& rect, double zoom);

}  // namespace XmlUtils

/*
 * Copies the look of a text from a host's element into attributes for the transform engine, with a
 * fallback for each key. The two Read functions do this once and keep the finished string. The
 * BuildTransformXml overloads then add only what can change between draws: the rectangle, and
 * either the text and angle or the zoomed font size. A key must come from just one of the two
 * stages, because XML forbids a repeated attribute.
 */
#include "xml/effect_xml.h"

#include <optional>
#include <span>

#include "xml/number_text.h"
#include "xml/xml_writer.h"

namespace XmlUtils {
namespace {

using Tracking::DoubleRect;

// The unit of the rectangle.
enum class Metric { kPixels = 0, kFractionsOfFrame = 3 };

// A distance is multiplied by the zoom when one is given; a text is copied as written.
enum class KeyKind { kText, kDistance };

struct EffectKey {
    const wchar_t* name;
    const wchar_t* fallback = L"0";
    KeyKind kind = KeyKind::kText;
};

// The two tokens share one key name but differ in their fallback, so neither can sit in a table
// that both kinds of text use.
constexpr EffectKey kEffectToken{L"token", L"~~``~~"};
constexpr EffectKey kOverlayToken{L"token", L"_"};
// Kept out of kLookKeys because only the effect copies it. An overlay stores the number and writes
// it in BuildTransformXml, after zooming.
constexpr EffectKey kFontSize{L"font-size"};

constexpr EffectKey kAnimationKeys[] = {
    {L"animation-fadein"}, {L"animation-state"},  {L"animation-fadeout"},
    {L"text-fillmode"},    {L"text-typeeffects"},
};

constexpr EffectKey kLookKeys[] = {
    {L"font-name", L"Arial"},
    {L"font-bold"},
    {L"font-italic"},
    {L"font-underline"},
    {L"font-strikeout"},
    {L"font-stringalignmenthorizontal"},
    {L"font-stringalignmentvertical"},
    {L"brush-type"},
    {L"brush-color1"},
    {L"brush-color2", L"65535"},
    {L"brush-alpha1", L"255"},
    {L"brush-alpha2", L"255"},
    {L"brush-texturepath", L""},
    {L"brush-texturealpha"},
    {L"brush-texturemode"},
    {L"brush-rectable"},
    {L"brush-rect-left"},
    {L"brush-rect-top"},
    {L"brush-rect-width"},
    {L"brush-rect-height"},
    {L"pen-antialiasbrush"},
    {L"shadow-visible"},
    {L"shadow-distancex", L"0", KeyKind::kDistance},
    {L"shadow-distancey", L"0", KeyKind::kDistance},
    {L"shadow-blursize", L"0", KeyKind::kDistance},
    {L"shadow-color"},
    {L"shadow-alpha"},
    {L"edge-visible"},
    {L"edge-dist", L"0", KeyKind::kDistance},
    {L"edge-color"},
    {L"edge-alpha"},
};

constexpr EffectKey kOverlayDirectionKeys[] = {
    {L"text-dir-x1"}, {L"text-dir-y1"}, {L"text-dir-x2"}, {L"text-dir-y2"}};
// The angle is copied for overlays only. For an effect, BuildTransformXml writes it from its own
// argument, so moving this key to kLookKeys would write it twice.
constexpr EffectKey kOverlayLayoutKeys[] = {{L"font-angle"}, {L"brush-gradient-angle"}, {L"text-simpleline"}};

std::wstring Attribute(std::wstring_view name, std::wstring_view value) {
    // The trailing blank lets attributes be joined by plain concatenation. Only the value is
    // escaped; the name goes in as it is.
    return std::wstring(name) + L"='" + EscapeXml(value) + L"' ";
}

std::wstring Attribute(std::wstring_view name, double value) {
    return Attribute(name, FormatDouble(value));
}

std::wstring ValueOf(const CXmlNode& root, const EffectKey& key) {
    return root.GetAttributeOrChildText(key.name, key.fallback);
}

std::wstring CopyKey(const CXmlNode& root, const EffectKey& key) {
    return Attribute(key.name, ValueOf(root, key));
}

// Without a zoom, distances too are copied as they are written.
std::wstring CopyKeys(const CXmlNode& root, std::span<const EffectKey> keys,
                      std::optional<double> zoom = {}) {
    std::wstring attributes;
    for (const EffectKey& key : keys) {
        // At zoom 1.5 a distance of "2" becomes "3.000000". A zoom of 1 also rewrites it, as
        // "2.000000", since what counts is that a zoom was given.
        const bool scaled = zoom && key.kind == KeyKind::kDistance;
        attributes +=
            scaled ? Attribute(key.name, ParseDouble(ValueOf(root, key)) * *zoom) : CopyKey(root, key);
    }
    return attributes;
}

std::wstring SourceAttributes(Metric metric) {
    return Attribute(L"sourceid", L"10") + Attribute(L"metric", FormatInt(static_cast<int>(metric)));
}

std::wstring TransformXml(const DoubleRect& rect, const std::wstring& attributes) {
    // The attributes are inserted without escaping, so they must already have the form that
    // Attribute gives them.
    return L"<transforms><Brushwerk-DrawAnimatedText  " + Attribute(L"rect-left", rect.left) +
           Attribute(L"rect-top", rect.top) + Attribute(L"rect-right", rect.right) +
           Attribute(L"rect-bottom", rect.bottom) + attributes +
           L" ></Brushwerk-DrawAnimatedText></transforms>";
}

// A last column or row counts once a quarter of it is covered.
DoubleRect ToWholePixels(const DoubleRect& rect) {
    // Added to the right and bottom only. 10.25 just reaches 11, while 10.2 comes to 10.95 and
    // stays in column 10 once the fraction is cut off.
    constexpr double kRoundUp = 0.75;
    const auto whole = [](double value) -> double { return Platform::SaturateToInt(value); };
    return {whole(rect.left), whole(rect.top), whole(rect.right + kRoundUp), whole(rect.bottom + kRoundUp)};
}

}  // namespace

// The metric announces fractions because BuildTransformXml divides the rectangle by the frame. The
// token is kept twice: alone, to wrap the text, and among the attributes.
TextEffect ReadTextEffect(const CXmlNode& root) {
    return {ValueOf(root, kEffectToken), SourceAttributes(Metric::kFractionsOfFrame) +
                                             CopyKeys(root, kAnimationKeys) + CopyKey(root, kEffectToken) +
                                             CopyKeys(root, kLookKeys) + CopyKey(root, kFontSize)};
}

TextOverlay ReadTextOverlay(const CXmlNode& root, std::wstring_view text, double zoom) {
    // The key made here has the fallback "0", so a missing coordinate or font size reads as 0.
    const auto number = [&](const wchar_t* name) { return ParseDouble(ValueOf(root, {name})); };
    // The rectangle and the font size stay numbers, outside the attributes, so that they can still
    // change. Shadow and edge distances are fixed at this zoom.
    return {{number(L"rect-left"), number(L"rect-top"), number(L"rect-right"), number(L"rect-bottom")},
            number(kFontSize.name),
            SourceAttributes(Metric::kPixels) + CopyKeys(root, kOverlayDirectionKeys) +
                CopyKeys(root, kAnimationKeys) + CopyKey(root, kOverlayToken) +
                CopyKeys(root, kLookKeys, zoom) + CopyKeys(root, kOverlayLayoutKeys) +
                (text.empty() ? CopyKey(root, {L"text", L""}) : Attribute(L"text", text))};
}

std::wstring BuildTransformXml(const TextEffect& effect, std::wstring_view text, const DoubleRect& rect,
                               double degrees, SIZE frame) {
    // A left edge at 160 in a frame 640 wide is written as 0.25. Both extents of the frame are
    // divisors, so neither may be zero.
    return TransformXml(
        {rect.left / frame.cx, rect.top / frame.cy, rect.right / frame.cx, rect.bottom / frame.cy},
        Attribute(L"text", effect.token + std::wstring(text) + effect.token) +
            Attribute(L"font-angle", degrees) + effect.attributes);
}

std::wstring BuildTransformXml(const TextOverlay& overlay, const DoubleRect& rect, double zoom) {
    // Only the font is multiplied here: 12 at zoom 1.5 is written as 18. The rectangle must
    // already include the zoom.
    return TransformXml(ToWholePixels(rect),
                        Attribute(kFontSize.name, overlay.fontSize * zoom) + overlay.attributes);
}

}  // namespace XmlUtils

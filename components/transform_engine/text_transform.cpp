#include "text_transform.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/variant_reading.h"
#include "platform/xml_document.h"

using namespace Gdiplus;
using namespace Platform;

namespace Transforms {
namespace {

// The control writes line breaks into attribute values as they are, where a parser would read blanks.
std::wstring ProtectLineBreaks(std::wstring_view xml) {
    std::wstring result;
    wchar_t openQuote = 0;
    for (const wchar_t character : xml) {
        if (character == openQuote) {
            openQuote = 0;
        } else if (!openQuote && (character == L'\'' || character == L'"')) {
            openQuote = character;
        }
        if (openQuote && character == L'\n') {
            result += L"&#10;";
        } else if (character != L'\r') {
            result += character;
        }
    }
    return result;
}

ComPtr<IXMLDOMElement> FindTextElement(std::wstring_view xml) {
    const ComPtr<IXMLDOMDocument> document = LoadXmlDocument(ProtectLineBreaks(xml));
    const UniqueBstr path = MakeBstr(L"transforms/Brushwerk-DrawAnimatedText");
    ComPtr<IXMLDOMNode> node;
    ComPtr<IXMLDOMElement> element;
    if (document && Found(document->selectSingleNode(path.get(), &node))) {
        node->QueryInterface(IID_IXMLDOMElement, &element);
    }
    return element;
}

// What is missing or unreadable counts as an empty text, or as 0.
class Attributes {
public:
    explicit Attributes(IXMLDOMElement& element) : element_(element) {}

    std::wstring Text(const wchar_t* name) const {
        Variant value;
        return Found(element_.getAttribute(MakeBstr(name).get(), &value)) ? StringOf(value) : std::wstring();
    }

    double Number(const wchar_t* name) const {
        double number = 0;
        return SUCCEEDED(VarR8FromStr(Text(name).data(), LOCALE_INVARIANT, 0, &number)) ? number : 0;
    }

    float Real(const wchar_t* name) const { return static_cast<float>(Number(name)); }
    int Integer(const wchar_t* name) const { return SaturateToInt(Number(name)); }

private:
    IXMLDOMElement& element_;
};

// Within the text, what looks like the token is text.
std::wstring WithoutToken(const std::wstring& text, const std::wstring& token) {
    const bool wrapped = text.size() >= 2 * token.size() && text.starts_with(token) && text.ends_with(token);
    return wrapped ? text.substr(token.size(), text.size() - 2 * token.size()) : text;
}

// Only the text that the user edits, which comes in fractions of the frame, stands between tokens.
std::wstring ReadText(const Attributes& attributes, Metric metric) {
    const std::wstring text = attributes.Text(L"text");
    return metric == Metric::kFractionsOfFrame ? WithoutToken(text, attributes.Text(L"token")) : text;
}

Box ReadRect(const Attributes& attributes) {
    return {attributes.Number(L"rect-left"), attributes.Number(L"rect-top"), attributes.Number(L"rect-right"),
            attributes.Number(L"rect-bottom")};
}

int ReadFontStyle(const Attributes& attributes) {
    const auto bit = [&](const wchar_t* name, int style) {
        return attributes.Integer(name) != 0 ? style : 0;
    };
    return bit(L"font-bold", FontStyleBold) | bit(L"font-italic", FontStyleItalic) |
           bit(L"font-underline", FontStyleUnderline) | bit(L"font-strikeout", FontStyleStrikeout);
}

StringAlignment ReadAlignment(const Attributes& attributes, const wchar_t* name) {
    const int code = attributes.Integer(name);
    const bool known = code == StringAlignmentCenter || code == StringAlignmentFar;
    return known ? static_cast<StringAlignment>(code) : StringAlignmentNear;
}

Color ReadColor(const Attributes& attributes) {
    const COLORREF color = attributes.Integer(L"brush-color1");
    const auto alpha = static_cast<BYTE>(std::clamp(attributes.Integer(L"brush-alpha1"), 0, 255));
    return {alpha, GetRValue(color), GetGValue(color), GetBValue(color)};
}

}  // namespace

std::optional<TextTransform> ReadTextTransform(std::wstring_view xml) {
    const ComPtr<IXMLDOMElement> element = FindTextElement(xml);
    if (!element) return std::nullopt;
    const Attributes attributes(*element.Get());
    const auto metric = static_cast<Metric>(attributes.Integer(L"metric"));
    if (metric != Metric::kPixels && metric != Metric::kFractionsOfFrame) return std::nullopt;

    return TextTransform{
        .text = ReadText(attributes, metric),
        .metric = metric,
        .rect = ReadRect(attributes),
        .degrees = attributes.Real(L"font-angle"),
        .fontName = attributes.Text(L"font-name"),
        .fontSize = attributes.Real(L"font-size"),
        .fontStyle = ReadFontStyle(attributes),
        .horizontal = ReadAlignment(attributes, L"font-stringalignmenthorizontal"),
        .vertical = ReadAlignment(attributes, L"font-stringalignmentvertical"),
        .color = ReadColor(attributes),
    };
}

}  // namespace Transforms

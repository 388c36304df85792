/*
 * Builds XML by appending to a single string, with a stack of the names still open. A start tag is
 * left unclosed so that attributes can follow; the next WriteNodeBegin or WriteNodeEnd closes it.
 * An element's attributes must therefore all be written before its first child.
 */
#include "xml/xml_writer.h"

#include <windows.h>

namespace XmlUtils {
namespace {

constexpr wchar_t kReplacementCharacter = 0xFFFD;

bool IsXmlCharacter(std::wstring_view text, size_t index) {
    const wchar_t character = text[index];
    // Half of a surrogate pair counts only beside its partner, so both halves of a whole pair
    // pass.
    if (IS_HIGH_SURROGATE(character)) return index + 1 < text.size() && IS_LOW_SURROGATE(text[index + 1]);
    if (IS_LOW_SURROGATE(character)) return index > 0 && IS_HIGH_SURROGATE(text[index - 1]);
    if (character < L' ') return character == L'\t' || character == L'\n' || character == L'\r';
    return character <= kReplacementCharacter;
}

}  // namespace

std::wstring EscapeXml(std::wstring_view text) {
    std::wstring escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case L'&': escaped += L"&amp;"; break;
            case L'<': escaped += L"&lt;"; break;
            case L'>': escaped += L"&gt;"; break;
            case L'"': escaped += L"&quot;"; break;
            case L'\'': escaped += L"&apos;"; break;
            // One bad character would make the whole text ill-formed, so U+FFFD takes its place.
            default: escaped += IsXmlCharacter(text, i) ? text[i] : kReplacementCharacter; break;
        }
    }
    return escaped;
}

void CXmlWriter::WriteNodeBegin(std::wstring_view name) {
    text_.append(inStartTag_ ? L"><" : L"<").append(name);
    openElements_.emplace_back(name);
    inStartTag_ = true;
}

void CXmlWriter::WriteNodeEnd() {
    // An element b inside a gives <a><b /></a>: after b the flag is false, so a gets a full end
    // tag. There must be an open element, as back() needs one.
    text_ += inStartTag_ ? L" />" : L"</" + openElements_.back() + L">";
    openElements_.pop_back();
    inStartTag_ = false;
}

void CXmlWriter::WriteAttribute(std::wstring_view name, std::wstring_view value) {
    text_.append(L" ").append(name).append(L"=\"");
    // Escaping comes first; done afterwards, it would turn the & of "&#10;" into "&amp;".
    for (const wchar_t character : EscapeXml(value)) {
        // Written plainly, each of these would be read as a blank.
        switch (character) {
            case L'\t': text_ += L"&#9;"; break;
            case L'\n': text_ += L"&#10;"; break;
            case L'\r': text_ += L"&#13;"; break;
            default: text_ += character; break;
        }
    }
    text_ += L'"';
}

}  // namespace XmlUtils

/*
 * Wraps MSXML nodes so that callers can walk a document without checking each step. Relative and
 * StringOf answer a null node or a failed call with null, so a chain of calls on something absent
 * ends in an empty node or the fallback. Loading parses the text and holds on to the document's
 * first child; children are then found by walking from sibling to sibling. XML names are
 * case-sensitive, so text in any case is lowered before it is parsed.
 */
#include "xml/xml_node.h"

#include <algorithm>

#include "platform/text_file.h"
#include "platform/xml_document.h"
#include "xml/number_text.h"

namespace XmlUtils {
namespace {

using Platform::ComPtr;
using Platform::Found;

// The getter comes in as a member pointer, so one function serves both first child and next
// sibling. A null node is tested before the call.
ComPtr<IXMLDOMNode> Relative(IXMLDOMNode* node,
                             HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*get)(IXMLDOMNode**)) {
    ComPtr<IXMLDOMNode> relative;
    return node && Found((node->*get)(&relative)) ? relative : nullptr;
}

// The getter allocates the string and the caller must free it, so it goes straight into a
// UniqueBstr.
Platform::UniqueBstr StringOf(IXMLDOMNode* node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*get)(BSTR*)) {
    BSTR text = nullptr;
    return Platform::UniqueBstr(node && Found((node->*get)(&text)) ? text : nullptr);
}

wchar_t ToLower(wchar_t character) {
    return character >= L'A' && character <= L'Z' ? character - L'A' + L'a' : character;
}

// Puts everything in small letters but the characters of attribute values. No value can hold a '<', so
// starting afresh at each one keeps a stray quote in a comment or in plain text from doing harm.
std::wstring WithLowerCaseNames(std::wstring_view xml) {
    std::wstring text(xml);
    wchar_t openQuote = 0;
    bool inReference = false;
    // <Track Name="A&LT;B"> becomes <track name="A&lt;B">: the value keeps its A and B, but the
    // reference inside it is lowered. Text between elements is lowered too, since no quote is open
    // there.
    for (wchar_t& character : text) {
        if (character == L'<' || character == openQuote) {
            openQuote = 0;
            inReference = false;
        } else if (!openQuote && (character == L'"' || character == L'\'')) {
            // Remembers which quote opened the value, so an apostrophe between double quotes does
            // not end it.
            openQuote = character;
        } else if (character == L'&' || character == L';') {
            // XML knows its references in small letters only: &QUOT; and &#X41; would not parse
            // unless lowered to &quot; and &#x41;.
            inReference = character == L'&';
        } else if (!openQuote || inReference) {
            character = ToLower(character);
        }
    }
    return text;
}

}  // namespace

CXmlNode CXmlNode::FromXml(std::wstring_view text) {
    CXmlNode root;
    root.LoadXml(text);
    return root;
}

CXmlNode CXmlNode::FromXmlInAnyCase(std::wstring_view text) {
    return FromXml(WithLowerCaseNames(text));
}

bool CXmlNode::Attach(IXMLDOMNode* node) {
    // The temporary takes the new node before the swap, and the old one goes with it at the end of
    // the statement.
    ComPtr<IXMLDOMNode>(node).Swap(node_);
    // Cleared first, or a text or comment node, for which the query below fails, would keep the
    // previous element and answer with its attributes.
    element_.Reset();
    if (node_) Found(node_->QueryInterface(IID_IXMLDOMElement, &element_));
    return node_;
}

bool CXmlNode::LoadXml(std::wstring_view text) {
    return Attach(Relative(Platform::LoadXmlDocument(text).Get(), &IXMLDOMNode::get_firstChild).Get());
}

// Not the DOM's own load, which would read a DOCTYPE and take an address for a path.
bool CXmlNode::LoadFile(const std::wstring& path) {
    return LoadXml(Platform::ReadTextFile(path));
}

std::optional<std::wstring> CXmlNode::FindAttribute(std::wstring_view name) const {
    Platform::Variant value;
    // For an absent attribute MSXML gives a null variant rather than a string, hence the check of
    // the type. An empty attribute is still a BSTR and so counts as found.
    if (!element_ || !Found(element_->getAttribute(Platform::MakeBstr(name).get(), &value)) ||
        value.vt != VT_BSTR) {
        return std::nullopt;
    }
    return std::wstring(Platform::TextOf(value.bstrVal));
}

std::wstring CXmlNode::GetAttribute(std::wstring_view name, std::wstring_view fallback) const {
    return FindAttribute(name).value_or(std::wstring(fallback));
}

double CXmlNode::GetDouble(std::wstring_view name, double fallback) const {
    const auto text = FindAttribute(name);
    return text ? ParseDouble(*text) : fallback;
}

int CXmlNode::GetInt(std::wstring_view name, int fallback) const {
    const auto text = FindAttribute(name);
    return text ? ParseInt(*text) : fallback;
}

int CXmlNode::GetColor(std::wstring_view name, int fallback) const {
    const auto text = FindAttribute(name);
    return text ? ParseColor(*text) : fallback;
}

std::wstring CXmlNode::GetAttributeOrChildText(std::wstring_view name, std::wstring_view fallback) const {
    // The attribute wins even when it is empty; the child is looked up only if there is no such
    // attribute.
    if (auto attribute = FindAttribute(name)) return *std::move(attribute);
    const CXmlNode child = GetChild(name);
    return child ? child.GetText() : std::wstring(fallback);
}

CXmlNode CXmlNode::GetChild(std::wstring_view name) const {
    const CXmlNode first(Relative(node_.Get(), &IXMLDOMNode::get_firstChild));
    // The first child needs its own test, because NextElementNamed starts with the sibling after
    // it.
    return first.IsElementNamed(name) ? first : first.NextElementNamed(name);
}

std::vector<CXmlNode> CXmlNode::GetNodes(std::wstring_view name) const {
    std::vector<CXmlNode> nodes;
    // Each step goes on from the last match, so other elements, text and comments in between are
    // passed over. The empty node after the last match ends the loop.
    for (CXmlNode node = GetChild(name); node; node = node.NextElementNamed(name)) nodes.push_back(node);
    return nodes;
}

std::wstring CXmlNode::GetXml(std::wstring_view name) const {
    const CXmlNode source = name.empty() ? *this : GetChild(name);
    return std::wstring(Platform::TextOf(StringOf(source.node_.Get(), &IXMLDOMNode::get_xml).get()));
}

std::wstring CXmlNode::GetText() const {
    return std::wstring(Platform::TextOf(StringOf(node_.Get(), &IXMLDOMNode::get_text).get()));
}

bool CXmlNode::IsElementNamed(std::wstring_view name) const {
    // Testing element_ first rules out text and comments. The names are compared exactly, with
    // regard to case.
    return element_ && Platform::TextOf(StringOf(node_.Get(), &IXMLDOMNode::get_nodeName).get()) == name;
}

CXmlNode CXmlNode::NextElementNamed(std::wstring_view name) const {
    CXmlNode sibling = *this;
    // Moves on before it tests, so a node never finds itself again. Past the last sibling,
    // Relative gives null and the loop ends with an empty node.
    do {
        sibling = CXmlNode(Relative(sibling.node_.Get(), &IXMLDOMNode::get_nextSibling));
    } while (sibling && !sibling.IsElementNamed(name));
    return sibling;
}

std::wstring ToLowerAscii(std::wstring_view text) {
    std::wstring lower(text);
    std::ranges::transform(lower, lower.begin(), ToLower);
    return lower;
}

}  // namespace XmlUtils

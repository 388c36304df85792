#pragma once

#include <windows.h>

#include <msxml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com_values.h"

namespace XmlUtils {

// Reads a node of an MSXML document. What is missing gives the caller's fallback or an empty node, which can
// be asked in its turn, so that readers are plain chains of calls. Only a lack of memory throws.
class CXmlNode {
public:
    CXmlNode() = default;

    // The first node of the text; empty when the text is not well formed or has a DOCTYPE. Behind a leading
    // XML declaration or comment the load succeeds, but there is nothing to read: hosts rely on that.
    static CXmlNode LoadXml(std::wstring_view text);

    // Likewise, for a text whose names may be in any case. Ask for them in small letters.
    static CXmlNode LoadXmlInAnyCase(std::wstring_view text);

    explicit operator bool() const { return node_; }
    bool IsElement() const { return element_; }

    // The fallback stands for a missing attribute only. An empty one is an empty text, or 0.
    std::optional<std::wstring> FindAttribute(std::wstring_view name) const;
    std::wstring GetAttribute(std::wstring_view name, std::wstring_view fallback = {}) const;
    double GetDouble(std::wstring_view name, double fallback = 0) const;
    int GetInt(std::wstring_view name, int fallback = 0) const;
    int GetColor(std::wstring_view name, int fallback = 0) const;
    bool GetFlag(std::wstring_view name) const { return GetInt(name) != 0; }

    std::wstring GetAttributeOrChildText(std::wstring_view name, std::wstring_view fallback = {}) const;

    // The first child element of that name, and all of them in document order.
    CXmlNode GetChild(std::wstring_view name) const;
    std::vector<CXmlNode> GetNodes(std::wstring_view name) const;

private:
    explicit CXmlNode(Platform::ComPtr<IXMLDOMNode> node);

    std::wstring GetText() const;
    bool IsElementNamed(std::wstring_view name) const;
    CXmlNode NextElementNamed(std::wstring_view name) const;

    Platform::ComPtr<IXMLDOMNode> node_;        // keeps its document alive
    Platform::ComPtr<IXMLDOMElement> element_;  // the same node, if it is an element
};

// Changes A to Z alone, whatever the locale.
std::wstring ToLowerAscii(std::wstring_view text);

}  // namespace XmlUtils

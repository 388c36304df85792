#pragma once

#include <windows.h>

#include <msxml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com_values.h"

namespace XmlUtils {

// Each replaces the node that is held, and answers whether there is one now.
class IXmlNode {
public:
    virtual bool Attach(IXMLDOMNode* node) = 0;

    // Takes the first node of the text; none when the text is not well formed or has a DOCTYPE. Behind a
    // leading XML declaration or comment the load succeeds, but there is nothing to read: hosts rely on that.
    virtual bool LoadXml(std::wstring_view text) = 0;

    // Likewise for a file in UTF-8, or in UTF-16 with its mark. No path of a host's ever comes here.
    virtual bool LoadFile(const std::wstring& path) = 0;

protected:
    ~IXmlNode() = default;
};

// Reads a node of an MSXML document. What is missing gives the caller's fallback or an empty node, which can
// be asked in its turn, so that readers are plain chains of calls. Only a lack of memory throws.
class CXmlNode final : public IXmlNode {
public:
    CXmlNode() = default;

    // A node after LoadXml.
    static CXmlNode FromXml(std::wstring_view text);

    // Likewise, for a text whose names may be in any case. Ask for them in small letters.
    static CXmlNode FromXmlInAnyCase(std::wstring_view text);

    bool Attach(IXMLDOMNode* node) override;
    bool LoadXml(std::wstring_view text) override;
    bool LoadFile(const std::wstring& path) override;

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

    // The markup of that first child or, without a name, of the node itself.
    std::wstring GetXml(std::wstring_view name = {}) const;

private:
    explicit CXmlNode(const Platform::ComPtr<IXMLDOMNode>& node) { Attach(node.Get()); }

    std::wstring GetText() const;
    bool IsElementNamed(std::wstring_view name) const;
    CXmlNode NextElementNamed(std::wstring_view name) const;

    Platform::ComPtr<IXMLDOMNode> node_;        // keeps its document alive
    Platform::ComPtr<IXMLDOMElement> element_;  // the same node, if it is an element
};

// Changes A to Z alone, whatever the locale.
std::wstring ToLowerAscii(std::wstring_view text);

}  // namespace XmlUtils

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace XmlUtils {

// Replaces & < > " and ' by their entities, and a character that XML cannot carry by U+FFFD.
std::wstring EscapeXml(std::wstring_view text);

// Builds an XML text with no declaration and no white space between elements.
class CXmlWriter {
public:
    // Attributes may follow until the element's first child or its end.
    void WriteNodeBegin(std::wstring_view name);

    // Ends the innermost open element: with " />" when it has no children.
    void WriteNodeEnd();

    // A parser gives the value back as it is here, tabs and line breaks included.
    void WriteAttribute(std::wstring_view name, std::wstring_view value);

    const std::wstring& GetString() const { return text_; }

private:
    std::wstring text_;
    std::vector<std::wstring> openElements_;
    bool inStartTag_ = false;
};

}  // namespace XmlUtils

/*
 * Checks the XML node wrapper and its writer: which texts and files load, how lookups fall back,
 * and that written values survive parsing. A failed load leaves a node that is false but can still
 * be queried, as can the result of looking up a missing child.
 */
#include "xml/xml_node.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/paths.h"
#include "xml/xml_writer.h"

namespace XmlUtils {
namespace {

TEST(XmlNode, OnlyWhatIsMissingGivesTheFallback) {
    // The name c is also used by a processing instruction, which must not count among the elements
    // called c.
    const auto root =
        CXmlNode::FromXml(L"<a empty='' b=' B '><?c?><empty>x</empty><c>one</c><c>two</c><d/></a>");
    EXPECT_EQ(root.GetAttribute(L"b", L"?"), L" B ");
    EXPECT_EQ(root.GetAttribute(L"B", L"?"), L"?");
    // The attribute exists, so its empty value is parsed as 0 and the fallback is not used.
    EXPECT_EQ(root.GetInt(L"empty", 7), 0);
    EXPECT_EQ(root.GetAttributeOrChildText(L"empty", L"?"), L"");
    EXPECT_EQ(root.GetAttributeOrChildText(L"c", L"?"), L"one");
    EXPECT_EQ(root.GetAttributeOrChildText(L"d", L"?"), L"");
    EXPECT_EQ(root.GetAttributeOrChildText(L"e", L"?"), L"?");
    EXPECT_EQ(root.GetNodes(L"c").size(), 2U);
    EXPECT_EQ(root.GetXml(L"c"), L"<c>one</c>");
    EXPECT_EQ(root.GetChild(L"d").GetXml(), L"<d/>");
    EXPECT_EQ(root.GetXml(L"e"), L"");
    EXPECT_EQ(root.GetChild(L"e").GetChild(L"f").GetDouble(L"g", 1.5), 1.5);
}

TEST(XmlNode, RefusesMalformedTextsAndDocumentTypes) {
    for (const wchar_t* text :
         {L"", L"words", L"<a", L"<a></b>", L"<!DOCTYPE a [<!ENTITY e 'x'>]><a b='&e;'/>",
          L"<?xml version='1.0'?><!DOCTYPE a SYSTEM 'file:///c:/a.dtd'><a/>"}) {
        EXPECT_FALSE(CXmlNode::FromXml(text)) << text;
    }
    // The refusal concerns real document types, not the mere characters, which are plain text
    // inside CDATA.
    EXPECT_TRUE(CXmlNode::FromXml(L"<a><![CDATA[<!DOCTYPE html>]]></a>"));
}

TEST(XmlNode, AFileReplacesTheNodeOrLeavesNone) {
    using namespace std::literals;
    const std::wstring path = Testing::BesideProgram(L"test.xml");
    // Loads and failures alternate, so each failure must clear the value that the file before it
    // left in the node.
    const std::pair<std::string_view, bool> cases[] = {{"<a b='\xC3\xA9'/>", true},
                                                       {"<!DOCTYPE a [<!ENTITY e 'x'>]><a b='&e;'/>", false},
                                                       {"\xEF\xBB\xBF<a b='\xC3\xA9'/>", true},
                                                       {"<a b", false},
                                                       {"\xFF\xFE<\0a\0 \0b\0=\0'\0\xE9\0'\0/\0>\0"sv, true}};
    CXmlNode node;
    for (const auto& [bytes, loads] : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before LoadFile opens it.
        std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
        EXPECT_EQ(node.LoadFile(path), loads) << bytes;
        EXPECT_EQ(node.GetAttribute(L"b"), loads ? L"\u00E9" : L"") << bytes;
    }
    EXPECT_FALSE(node.LoadFile(path + L".missing"));
}

TEST(XmlNode, ALeadingDeclarationHidesTheElement) {
    const auto root = CXmlNode::FromXml(L"<?xml version='1.0'?><a b='1'><c/></a>");
    // The node stands for the declaration, so it is true and yet has neither the attribute nor the
    // child.
    EXPECT_TRUE(root);
    EXPECT_FALSE(root.FindAttribute(L"b"));
    EXPECT_FALSE(root.GetChild(L"c"));
}

TEST(XmlNode, NamesInAnyCaseLeaveValuesAlone) {
    const auto root =
        CXmlNode::FromXmlInAnyCase(L"<A><!-- it's --><B One=\"It's &AMP; É\" TWO='\"Q\"'></b></a>");
    EXPECT_EQ(root.GetChild(L"b").GetAttribute(L"one"), L"It's & É");
    EXPECT_EQ(root.GetChild(L"b").GetAttribute(L"two"), L"\"Q\"");
}

TEST(XmlWriter, AnyValueComesBackThroughTheParser) {
    const std::wstring carried = L" <a> & \"b\" 'c'\t\r\n\U0001F600 ";
    CXmlWriter writer;
    writer.WriteNodeBegin(L"a");
    // The low surrogate comes before the high one, so the two form no pair, and each of the four
    // units is replaced by U+FFFD. The tab and line breaks survive only if written as character
    // references.
    writer.WriteAttribute(L"b", carried + L"\x01\xFFFF\xDC00\xD800");
    writer.WriteNodeEnd();
    EXPECT_EQ(CXmlNode::FromXml(writer.GetString()).GetAttribute(L"b"), carried + std::wstring(4, 0xFFFD));
}

}  // namespace
}  // namespace XmlUtils

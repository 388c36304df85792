#include "xml/xml_node.h"

#include <gmock/gmock.h>

#include "xml/xml_writer.h"

namespace XmlUtils {
namespace {

TEST(XmlNode, OnlyWhatIsMissingGivesTheFallback) {
    const auto root =
        CXmlNode::LoadXml(L"<a empty='' b=' B '><?c?><empty>x</empty><c>one</c><c>two</c><d/></a>");
    EXPECT_EQ(root.GetAttribute(L"b", L"?"), L" B ");
    EXPECT_EQ(root.GetAttribute(L"B", L"?"), L"?");
    EXPECT_EQ(root.GetInt(L"empty", 7), 0);
    EXPECT_EQ(root.GetAttributeOrChildText(L"empty", L"?"), L"");
    EXPECT_EQ(root.GetAttributeOrChildText(L"c", L"?"), L"one");
    EXPECT_EQ(root.GetAttributeOrChildText(L"d", L"?"), L"");
    EXPECT_EQ(root.GetAttributeOrChildText(L"e", L"?"), L"?");
    EXPECT_EQ(root.GetNodes(L"c").size(), 2U);
    EXPECT_EQ(root.GetChild(L"e").GetChild(L"f").GetDouble(L"g", 1.5), 1.5);
}

TEST(XmlNode, RefusesMalformedTextsAndDocumentTypes) {
    for (const wchar_t* text :
         {L"", L"words", L"<a", L"<a></b>", L"<!DOCTYPE a [<!ENTITY e 'x'>]><a b='&e;'/>",
          L"<?xml version='1.0'?><!DOCTYPE a SYSTEM 'file:///c:/a.dtd'><a/>"}) {
        EXPECT_FALSE(CXmlNode::LoadXml(text)) << text;
    }
    EXPECT_TRUE(CXmlNode::LoadXml(L"<a><![CDATA[<!DOCTYPE html>]]></a>"));
}

TEST(XmlNode, ALeadingDeclarationHidesTheElement) {
    const auto root = CXmlNode::LoadXml(L"<?xml version='1.0'?><a b='1'><c/></a>");
    EXPECT_TRUE(root);
    EXPECT_FALSE(root.FindAttribute(L"b"));
    EXPECT_FALSE(root.GetChild(L"c"));
}

TEST(XmlNode, NamesInAnyCaseLeaveValuesAlone) {
    const auto root =
        CXmlNode::LoadXmlInAnyCase(L"<A><!-- it's --><B One=\"It's &AMP; É\" TWO='\"Q\"'></b></a>");
    EXPECT_EQ(root.GetChild(L"b").GetAttribute(L"one"), L"It's & É");
    EXPECT_EQ(root.GetChild(L"b").GetAttribute(L"two"), L"\"Q\"");
}

TEST(XmlWriter, AnyValueComesBackThroughTheParser) {
    const std::wstring carried = L" <a> & \"b\" 'c'\t\r\n\U0001F600 ";
    CXmlWriter writer;
    writer.WriteNodeBegin(L"a");
    writer.WriteAttribute(L"b", carried + L"\x01\xFFFF\xDC00\xD800");
    writer.WriteNodeEnd();
    EXPECT_EQ(CXmlNode::LoadXml(writer.GetString()).GetAttribute(L"b"), carried + std::wstring(4, 0xFFFD));
}

}  // namespace
}  // namespace XmlUtils

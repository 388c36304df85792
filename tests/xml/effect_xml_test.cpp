/*
 * Checks the XML built for animated text, from reading the attributes of a node to the finished
 * transform. A TextEffect gets its text, rectangle, angle and frame size only when the XML is
 * built, whereas a TextOverlay already takes its text and a zoom when it is read. Full strings pin
 * the order, spacing and defaults of the attributes, and the later tests look at single keys or
 * parse the result again.
 */
#include "xml/effect_xml.h"

#include <gmock/gmock.h>

namespace XmlUtils {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The trailing space separates this run from the attribute that follows; the expected strings are
// compared whole, so it counts.
const std::wstring kDefaultAnimation =
    L"animation-fadein='0' animation-state='0' animation-fadeout='0' text-fillmode='0' text-typeeffects='0' ";
const std::wstring kDefaultFontAndBrush =
    L"font-name='Arial' font-bold='0' font-italic='0' font-underline='0' font-strikeout='0' "
    L"font-stringalignmenthorizontal='0' font-stringalignmentvertical='0' brush-type='0' brush-color1='0' "
    L"brush-color2='65535' brush-alpha1='255' brush-alpha2='255' brush-texturepath='' brush-texturealpha='0' "
    L"brush-texturemode='0' brush-rectable='0' brush-rect-left='0' brush-rect-top='0' brush-rect-width='0' "
    L"brush-rect-height='0' pen-antialiasbrush='0' ";

auto Holds(const std::wstring& piece) {
    return HasSubstr(piece);
}

TEST(EffectXml, AnEffectIsSentInFractionsOfTheFrameWithEveryDefault) {
    const TextEffect effect = ReadTextEffect(CXmlNode::FromXml(L"<any/>"));
    // The edges are divided by the frame: 200 / 800 = 0.25 and 60 / 600 = 0.1, then 600 / 800 =
    // 0.75 and 300 / 600 = 0.5. The default token is put on both sides of the text, and the line
    // break inside the text is passed on unchanged.
    EXPECT_EQ(BuildTransformXml(effect, L"one\r\ntwo", {200, 60, 600, 300}, 30, {800, 600}),
              L"<transforms><Brushwerk-DrawAnimatedText  rect-left='0.250000' rect-top='0.100000' "
              L"rect-right='0.750000' rect-bottom='0.500000' text='~~``~~one\r\ntwo~~``~~' "
              L"font-angle='30.000000' sourceid='10' metric='3' " +
                  kDefaultAnimation + L"token='~~``~~' " + kDefaultFontAndBrush +
                  L"shadow-visible='0' shadow-distancex='0' shadow-distancey='0' shadow-blursize='0' "
                  L"shadow-color='0' shadow-alpha='0' edge-visible='0' edge-dist='0' edge-color='0' "
                  L"edge-alpha='0' font-size='0'  ></Brushwerk-DrawAnimatedText></transforms>");
}

TEST(EffectXml, AnOverlayIsSentInWholePixelsWithItsDistancesAtTheZoomOfItsReading) {
    // Zoom 2 applies to the distances at once, so 1.5 becomes 3. The word in edge-dist reads as 0,
    // as does the absent rect-bottom.
    const TextOverlay overlay = ReadTextOverlay(
        CXmlNode::FromXml(L"<any rect-left='1' rect-top='2' rect-right='3.5' font-size='12' text='own' "
                          L"shadow-distancex='1.5' shadow-alpha='7' edge-dist='wide'/>"),
        L"", 2);
    EXPECT_EQ(overlay.imageRect, (Tracking::DoubleRect{1, 2, 3.5, 0}));
    // The zoom given here scales the font alone, 12 * 1.5 = 18, and leaves the shadow at 3. Left
    // 10.9 becomes 10 and top -0.5 becomes 0, while right 100.3 comes out as 101 and bottom 200.2
    // as 200.
    EXPECT_EQ(BuildTransformXml(overlay, {10.9, -0.5, 100.3, 200.2}, 1.5),
              L"<transforms><Brushwerk-DrawAnimatedText  rect-left='10.000000' rect-top='0.000000' "
              L"rect-right='101.000000' rect-bottom='200.000000' font-size='18.000000' sourceid='10' "
              L"metric='0' text-dir-x1='0' text-dir-y1='0' text-dir-x2='0' text-dir-y2='0' " +
                  kDefaultAnimation + L"token='_' " + kDefaultFontAndBrush +
                  L"shadow-visible='0' shadow-distancex='3.000000' shadow-distancey='0.000000' "
                  L"shadow-blursize='0.000000' shadow-color='0' shadow-alpha='7' edge-visible='0' "
                  L"edge-dist='0.000000' edge-color='0' edge-alpha='0' font-angle='0' "
                  L"brush-gradient-angle='0' text-simpleline='0' text='own'  "
                  L"></Brushwerk-DrawAnimatedText></transforms>");
}

TEST(EffectXml, AKeyIsAnAttributeOrElseAChildAndKeepsItsCase) {
    const CXmlNode root = CXmlNode::FromXml(
        L"<any brush-color2='' Font-Bold='1' text='own'><brush-color2>5</brush-color2>"
        L"<font-name>Tahoma</font-name><rect-top>8</rect-top></any>");
    // Font-Bold does not match font-bold, so the default 0 stays. An attribute that is present but
    // empty still wins over the child holding 5.
    EXPECT_THAT(ReadTextEffect(root).attributes,
                AllOf(Holds(L"font-name='Tahoma' font-bold='0'"), Holds(L"brush-color2=''")));

    // The text passed in replaces the node's own, and the rectangle may come from child elements
    // too.
    const TextOverlay overlay = ReadTextOverlay(root, L"given", 1);
    EXPECT_EQ(overlay.imageRect.top, 8);
    EXPECT_THAT(overlay.attributes, Holds(L" text='given' "));
}

TEST(EffectXml, MarkupInTextsTokensAndKeysArrivesAsItWasGiven) {
    // Holds both kinds of quote and a literal &amp;, which would come back as a bare & if the
    // writer did not escape its ampersand.
    const std::wstring text = L"\"Tom\" & 'Jerry' <&amp;>";
    const CXmlNode root = CXmlNode::FromXml(L"<any token=\"'&lt;\" font-name=\"O'Neil &amp; Co\"/>");
    // Compares what a parser sees, so the test does not depend on which escapes the writer
    // chooses.
    const auto parsed = [](const std::wstring& xml) {
        return CXmlNode::FromXml(xml).GetChild(L"Brushwerk-DrawAnimatedText");
    };

    const CXmlNode effect = parsed(BuildTransformXml(ReadTextEffect(root), text, {}, 0, {2, 2}));
    EXPECT_EQ(effect.GetAttribute(L"text"), L"'<" + text + L"'<");
    EXPECT_EQ(effect.GetAttribute(L"token"), L"'<");
    EXPECT_EQ(effect.GetAttribute(L"font-name"), L"O'Neil & Co");
    // An overlay's text arrives without the token around it.
    EXPECT_EQ(parsed(BuildTransformXml(ReadTextOverlay(root, text, 1), {}, 1)).GetAttribute(L"text"), text);
}

}  // namespace
}  // namespace XmlUtils

/*
 * Checks that painter settings survive reading and writing. One shared painter serves until a text
 * supplies a per-track list, and while that list has entries it is written in place of the shared
 * one. The fixture keeps both between reads, so what a read leaves alone or clears shows in the
 * next Written.
 */
#include "xml/settings_xml.h"

#include <gmock/gmock.h>

namespace XmlUtils {
namespace {

using Tracking::CTrackPainter;
using Tracking::PainterStyle;

// The default painter, as it is written, but for the width of its lines.
std::wstring Painter(int width) {
    return LR"(<painter><lines><pen width=")" + std::to_wstring(width) +
           LR"(" style="2" color1="-2" color2="-1" type="0" /></lines>)"
           LR"(<points><pen width="1" style="0" color1="-2" color2="-2" type="0" /></points></painter>)";
}

std::wstring Layered(const std::wstring& layers) {
    return L"<painter><set>" + layers + L"</set></painter>";
}

std::wstring Settings(const std::wstring& content) {
    return L"<settings>" + content + L"</settings>";
}

struct SettingsXml : testing::Test {
    void Read(const std::wstring& text) { ReadSettingsXml(text, shared, perTrack); }
    std::wstring Written() const { return WriteSettingsXml(shared, perTrack); }

    CTrackPainter shared;
    PainterList perTrack;
};

TEST_F(SettingsXml, WhatIsWrittenIsReadBack) {
    EXPECT_EQ(Written(), Settings(Painter(1)));
    // The order matters: the single painter of the first round sets the shared width to 2, and the
    // later rounds, which fill only the per-track list, must leave it there.
    for (const std::wstring& painters :
         {Painter(2), Painter(3) + Painter(4), Layered(Painter(5) + Painter(6)),
          Painter(7) + Layered(Painter(8))}) {
        Read(Settings(painters));
        EXPECT_EQ(Written(), Settings(painters));
        EXPECT_EQ(shared.lines.width, 2);
    }
}

TEST_F(SettingsXml, AHostsListLosesItsPaintersWithoutLayers) {
    // The painter with an empty set is dropped, and the rest is written directly under settings,
    // without the painters element.
    Read(L"<any><painters>" + Painter(2) + L"<painter><set/></painter>" + Layered(Painter(3)) +
         L"</painters></any>");
    EXPECT_EQ(Written(), Settings(Painter(2) + Layered(Painter(3))));
}

TEST_F(SettingsXml, AnyOtherTextEndsThePerTrackPainters) {
    const std::wstring list = L"<painters>" + Painter(2) + L"</painters>";
    // The broken text and the empty one come first, while the shared width is still 1. In the
    // third a painter beside the list wins, and the list is ignored.
    const std::pair<std::wstring, int> sharedWidthAfter[] = {
        {L"<settings", 1}, {L"<settings/>", 1}, {Settings(list + Painter(3)), 3}};
    for (const auto& [text, width] : sharedWidthAfter) {
        Read(Settings(list));
        ASSERT_EQ(perTrack.size(), 1U);
        Read(text);
        EXPECT_EQ(Written(), Settings(Painter(width))) << text;
    }
}

TEST_F(SettingsXml, APenResetsItsOwnStyleAlone) {
    // Nines everywhere show which fields a read touches.
    shared.lines = shared.points = {9, 9, 9, 9, 9};
    Read(
        L"<Settings><Painter><Lines/><Points><Pen Width='3.9' COLOR1='4294967295' type='7'/></Points>"
        L"</Painter></Settings>");
    EXPECT_EQ(shared.lines, (PainterStyle{9, 9, 9, 9, 9}));
    // Width 3.9 is cut to 3 and 4294967295 reads as -1. Style and color2, absent from the pen, go
    // to their defaults and do not stay at 9, while Lines, without a pen, keeps all its values.
    EXPECT_EQ(shared.points, (PainterStyle{3, PS_SOLID, TRACKCOLOR_NONE, TRACKCOLOR_XOR, 7}));
}

}  // namespace
}  // namespace XmlUtils

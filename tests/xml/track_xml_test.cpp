/*
 * Reads tracks from XML into track objects and writes them out again, with a HostScale converting
 * between host and image coordinates. Most tests compare the rewritten text with its source, so
 * the sample elements are already in the form the writer produces: fixed attribute order, six
 * decimals and normalised geometry. The others feed in irregular, cut off or extreme input and
 * check which tracks remain.
 */
#include "xml/track_xml.h"

#include <clocale>

#include "platform/scope_exit.h"
#include "support/track_rig.h"
#include "tracking/text/text_track.h"
#include "xml/number_text.h"

namespace XmlUtils {
namespace {

using namespace Tracking;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsAt;
using testing::IsEmpty;

// x doubles and y triples on the way into the image.
constexpr HostScale kScale{1.5, {200, 100}, {400, 300}};

std::wstring Element(const std::wstring& word, const std::wstring& attributes) {
    return L"<track name=\"" + word + L"\" " + attributes + L" />";
}

std::wstring SetOf(const std::wstring& elements) {
    return L"<trackcompound><set>" + elements + L"</set></trackcompound>";
}

// Uses the same scale both ways, so the coordinates must return to their host values.
std::wstring Rewritten(const std::wstring& text) {
    return WriteTrackCompoundXml(ReadTrackSet(text, kScale), kScale);
}

const std::wstring kBox = LR"(Left="0.000000" Top="-20.250000" Right="110.500000" Bottom="70.000000")";
const std::wstring kCenter = LR"(CenterX="60.500000" CenterY="40.250000")";
const std::wstring kArc = LR"( StartAngle="30.000000" SweepAngle="250.500000")";
const std::wstring kTurn = LR"( Angle="200.500000" StickAngle="15.000000")";
const std::wstring kPoints = LR"(Points="1.500000 2.000000 -3.000000 4.250000 5.000000 6.000000")";
// Line feed and tab are character references because a parser turns the bare characters in an
// attribute into spaces.
const std::wstring kText =
    LR"( Text="A &amp; &lt;B&gt;&#10;&#9;&quot;É&apos; " FontName="Liberation Sans")"
    LR"( FontSize="14.000000" FontType="275.000000" FontColor="-16776961.000000")";

// Each dot in these elements belongs to a number, and the test with odd numbers relies on that to
// find the places it replaces.
const std::pair<TrackType, std::wstring> kEveryKind[] = {
    {TRACKTYPE_POINT, Element(L"point", LR"(X="1.500000" Y="-2.000000")")},
    {TRACKTYPE_LINE, Element(L"line", LR"(X1="9.500000" Y1="2.000000" X2="3.000000" Y2="4.000000")")},
    {TRACKTYPE_ELLIPSE, Element(L"ellipse", kBox)},
    {TRACKTYPE_RECTANGLE, Element(L"rectangle", kBox)},
    {TRACKTYPE_POLYLINE, Element(L"polyline", kPoints)},
    {TRACKTYPE_POLYGON, Element(L"polygon", kPoints)},
    {TRACKTYPE_RECTANGLE_FIXED_SIZE, Element(L"rectanglefixedsize", kBox)},
    {TRACKTYPE_PIE, Element(L"pie", kBox + kArc)},
    {TRACKTYPE_SECTOR, Element(L"sector", kBox + kArc + LR"( Ratio="0.400000")")},
    {TRACKTYPE_SIMPLE_SECTOR,
     Element(L"simplesector", kCenter + LR"( Radius1="30.000000" Radius2="12.500000")" + kArc)},
    {TRACKTYPE_SIMPLE_PIE, Element(L"simplepie", kCenter + LR"( Radius="30.000000")" + kArc)},
    {TRACKTYPE_RECTANGLE_FIXED_ASPECT, Element(L"rectanglefixedaspect", kBox)},
    {TRACKTYPE_ELLIPSE_IN_RECTANGLE, Element(L"ellipseinrectangle", kBox)},
    {TRACKTYPE_CIRCLE, Element(L"circle", kCenter + LR"( Radius="30.000000")")},
    {TRACKTYPE_RECTANGLE_ROTATABLE, Element(L"rectanglerotatable", kBox + kTurn)},
    {TRACKTYPE_TEXT_ROTATABLE, Element(L"textrotatable", kBox + kTurn + kText)},
    {TRACKTYPE_TEXT, Element(L"text", kBox + kText)},
    {TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT,
     Element(L"rectanglerotatablefixedaspect", kBox + kTurn + LR"( NoResize="1" SizesMode="2")")},
    {TRACKTYPE_TRAJECTORY_POLYLINE, Element(L"trajectorypolyline", kPoints)},
    {TRACKTYPE_CUBIC_BEZIER_CURVE, Element(L"cubicbeziercurve", kPoints + LR"( Innerfactor="0.250000")")},
    {TRACKTYPE_EFFECT_PAN_ZOOM,
     Element(L"trackeffectkenburns",
             kBox + LR"( Left2="1.000000" Top2="2.000000" Right2="30.000000" Bottom2="40.500000")")},
};

TEST(TrackXml, EveryKindComesBackAsItWasWrittenUnderADecimalComma) {
    // A locale with a decimal comma would break any conversion that follows the C locale. The test
    // stops if the system does not have it.
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    // The locale belongs to the whole process, so it must be put back even if an assertion leaves
    // the test early.
    const Platform::ScopeExit restore([] { std::setlocale(LC_ALL, "C"); });

    std::wstring all;
    for (const auto& [type, element] : kEveryKind) {
        const TrackList tracks = ReadTrackSet(element, kScale);
        ASSERT_EQ(tracks.size(), 1U) << element;
        EXPECT_EQ(tracks[0]->Type(), type);
        // A list of one track read from a bare element is written without the trackcompound around
        // it.
        EXPECT_EQ(WriteTrackCompoundXml(tracks, kScale), element);
        all += element;
    }
    EXPECT_EQ(Rewritten(SetOf(all)), SetOf(all));
}

// Angles and edges are measured anew from turned points, and the noise of that must not show: as 360 for 0,
// as 0 for 360, or as a minus before a zero.
TEST(TrackXml, RoundAnglesComeBackExactly) {
    const auto degrees = [](const wchar_t* name, int value) {
        return L" " + std::wstring(name) + L"=\"" + FormatDouble(value) + L"\"";
    };
    for (int angle = 0; angle < 360; angle += 15) {
        // Runs from 360 down to 15, never 0, because the writer gives a full turn as 360.
        const std::wstring turn = degrees(L"Angle", 360 - angle) + degrees(L"StickAngle", 0);
        std::wstring all = Element(L"rectanglerotatable", kBox + turn);
        // The last sweep makes the arc end exactly at 360, for example 270 + 90, where noise could
        // tip the end over to the other side of zero. For angle 0 it is 0 again.
        for (const int sweep : {0, 90, 180, (360 - angle) % 360}) {
            const std::wstring arc = degrees(L"StartAngle", angle) + degrees(L"SweepAngle", sweep);
            all += Element(L"simplepie", LR"(CenterX="0.000000" CenterY="0.000000" Radius="7.300000")" + arc);
            all += Element(L"pie", kBox + arc);
        }
        EXPECT_EQ(Rewritten(SetOf(all)), SetOf(all));
    }
}

TEST(TrackXml, WritesGeometryInItsNormalForm) {
    // In the first case right='x' and the absent bottom read as 0, so the corners (9, 8) and (0,
    // 0) are swapped into order. A sweep of -60 becomes 300 with the start kept. An absent angle
    // is written as 360. The points read as 1, 3 and 5, and the 5 is dropped for want of a
    // partner.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"<track name='rectangle' left='9' top='8px' right='x'/>",
         LR"(Left="0.000000" Top="0.000000" Right="9.000000" Bottom="8.000000")"},
        {L"<track name='pie' right='9' bottom='9' startangle='30' sweepangle='-60'/>",
         LR"(StartAngle="30.000000" SweepAngle="300.000000")"},
        {L"<track name='rectanglerotatable' right='9' bottom='9'/>", LR"(Angle="360.000000")"},
        {L"<track name='polyline' points=' 1,2  3,4 5'/>", LR"(Points="1.000000 3.000000")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_THAT(Rewritten(text), HasSubstr(expected));
}

TEST(TrackXml, CoordinatesAreTheHostsWhileTheFrameHasAnAspect) {
    const std::wstring text =
        SetOf(L"<track name='polygon' points='10 20'/><track name='point' x='10' y='20'/>");
    HostScale scale = kScale;
    // 10 * 2 = 20 and 20 * 3 = 60.
    for (const TrackPtr& track : ReadTrackSet(text, scale)) EXPECT_THAT(track->Point(0), IsAt(20, 60));
    // Without a positive aspect the numbers are taken as image coordinates.
    scale.aspect = -1;
    for (const TrackPtr& track : ReadTrackSet(text, scale)) EXPECT_THAT(track->Point(0), IsAt(10, 20));
}

TEST(TrackXml, TextKeepsItsCapitalsAndGetsOneCrForEachLineFeed) {
    const TrackList tracks = ReadTrackSet(
        L"<TRACK NAME='Text' TEXT='A&#10;b&#13;&#10;C&#13;&#13;&#10;d&#13;' fontName='Tahoma'/>", kScale);
    ASSERT_EQ(tracks.size(), 1U);
    const auto& box = dynamic_cast<const CTrackObjectText&>(*tracks[0]);
    // Only the line feed after A lacks a CR and gets one. Pairs that are complete, and a CR
    // standing alone, stay as they are.
    EXPECT_EQ(box.Text(), L"A\r\nb\r\nC\r\r\nd\r");
    EXPECT_EQ(box.Style().fontName, L"Tahoma");
    // A CR LF is written as a line feed alone, except after another CR: there &#13;&#10; would
    // read back as a single pair and lose one CR, so both are written.
    EXPECT_THAT(WriteTrackXml(box, kScale), HasSubstr(LR"(Text="A&#10;b&#10;C&#13;&#13;&#10;d&#13;")"));
}

TEST(TrackXml, SkipsWhatIsNoTrack) {
    const std::wstring point = L"<track name='point'/>";
    // A root with a name is itself the track, and its set is then ignored; without a name the root
    // needs a set. A declaration in front hides the root, and a space after the kind makes it
    // unknown. A polygon with half a point is no track, and the line inside the circle does not
    // become one of its own.
    const std::pair<std::wstring, std::vector<TrackType>> cases[] = {
        {L"<?xml version='1.0'?>" + point, {}},
        {L"<track name='point '/>", {}},
        {L"<any>" + point + L"</any>", {}},
        {L"<any name='line'><set>" + point + L"</set></any>", {TRACKTYPE_LINE}},
        {SetOf(point + L"<track name='blob'/><track/><other name='line'/><track name='polygon' points='1'/>"
                       L"<track name='circle'><track name='line'/></track>"),
         {TRACKTYPE_POINT, TRACKTYPE_CIRCLE}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<TrackType> types;
        for (const TrackPtr& track : ReadTrackSet(text, kScale)) types.push_back(track->Type());
        EXPECT_EQ(types, expected) << text;
    }
}

// Even when the cut comes after the complete point element, that point must not be returned: a
// text is read whole or not at all.
TEST(TrackXml, ATruncatedTextGivesNoTrack) {
    const std::wstring text = SetOf(Element(L"point", L"") + Element(L"text", kText));
    for (size_t length = 0; length < text.size(); ++length) {
        EXPECT_THAT(ReadTrackSet(text.substr(0, length), kScale), IsEmpty()) << length;
    }
}

TEST(TrackXml, AnyNumberInAnyPlaceGivesATrackThatCanBeWrittenAndReadAgain) {
    constexpr std::wstring_view kNumeric = L"-.0123456789";
    std::wstring all;
    size_t count = 0;
    for (const auto& [type, element] : kEveryKind) {
        // Starting one past the last dot moves on to the next number.
        for (size_t point = 0; (point = element.find(L'.', point + 1)) != element.npos;) {
            // From the dot, the search goes back to the last character that cannot be part of a
            // number and forward to the first one, so that in "1.500000 2.000000" just one number
            // is replaced.
            const std::wstring before = element.substr(0, element.find_last_not_of(kNumeric, point) + 1);
            const std::wstring after = element.substr(element.find_first_not_of(kNumeric, point));
            // In turn: no number, a negative one, one too small for full precision, one that
            // overflows when tripled, and one that is already infinite.
            for (const wchar_t* number : {L"x", L"-1", L"1e-320", L"1e308", L"-1e999"}) {
                all += before + number + after;
                ++count;
            }
        }
    }
    // Nothing may be lost in either reading, so the second must still find one track for each
    // replacement.
    EXPECT_EQ(ReadTrackSet(Rewritten(SetOf(all)), kScale).size(), count);
}

TEST(TrackXml, StickingSetsTheGridOfATrackInASet) {
    const auto gridOf = [](const std::wstring& text) {
        // The return type is a plain value, so the grid is copied before the temporary list and
        // its tracks are gone. An aspect of 0 leaves the coordinates unscaled.
        return ReadTrackSet(text, {0, {}, {105, 68}}).at(0)->GridSnap();
    };
    const auto sticky = [](const std::wstring& attributes) {
        return L"<track name='rectangle'><Sticking VirtualMode='1' align_center='1' " + attributes +
               L"/></track>";
    };

    const CTrackGridSnap grid = gridOf(SetOf(sticky(L"cellsize='10' side_left='1' side_bottom='2'")));
    EXPECT_TRUE(grid.IsEnabled());
    // A grid line runs through the centre: half of 105 x 68 is 52 and 34 in whole pixels, and with
    // cells of 10 that leaves 2 and 4.
    EXPECT_THAT(grid.origin, IsAt(2, 4));
    // A side counts as set for any value but 0, as the 2 for the bottom shows.
    EXPECT_THAT((std::array{grid.leftEdge, grid.topEdge, grid.rightEdge, grid.bottomEdge}),
                ElementsAre(true, false, false, true));
    EXPECT_EQ(grid.imageSize.cx, 105);

    EXPECT_FALSE(gridOf(SetOf(sticky(L"cellsize='0'"))).IsEnabled());
    // The same element outside a set leaves the grid off.
    EXPECT_FALSE(gridOf(sticky(L"cellsize='10'")).IsEnabled());
}

std::wstring CurveAround(const std::wstring& children) {
    const std::wstring start = L"<track name=\"cubicbeziercurve\" " + kPoints + LR"( Innerfactor="0.000000")";
    // Without children the writer closes the element in place, so the expected text must do so
    // too.
    return children.empty() ? start + L" />" : start + L">" + children + L"</track>";
}

TEST(TrackXml, ACurveTakesItsFirstChildAsItsInnerTrackDownToSixteenLevels) {
    const std::wstring ellipse = Element(L"ellipse", kBox);
    EXPECT_EQ(Rewritten(CurveAround(ellipse + Element(L"rectangle", kBox))), CurveAround(ellipse));
    // An unknown first child is not skipped in favour of the next one; the curve has no inner
    // track then.
    EXPECT_EQ(Rewritten(CurveAround(Element(L"unknown", kBox) + ellipse)), CurveAround(L""));
    // A curve that fails for lack of points takes its child with it.
    EXPECT_EQ(Rewritten(L"<track name='cubicbeziercurve' Points='1'>" + ellipse + L"</track>"), L"");

    const auto nested = [](int levels) {
        std::wstring text;
        // Wraps from the inside out, so the limit cuts off the innermost curves; the sixteen
        // include the outermost.
        for (int level = 0; level < levels; ++level) text = CurveAround(text);
        return text;
    };
    EXPECT_EQ(Rewritten(nested(40)), nested(16));
}

}  // namespace
}  // namespace XmlUtils

/*
 * Tests Bezier curve tracks, the pan and zoom effect and the text commands that the control
 * answers about them. Tracks are loaded from XML into a window where image and window coordinates
 * agree, so the numbers in the XML can be used for the mouse. Drags and clicks are then judged by
 * the list of reported events and by the serialized tracks. Commands are judged by their result
 * code together with the answer, which may also be left as it was.
 */
#include "support/host.h"
#include "tracking/track_message.h"
#include "xml/track_kinds.h"

using namespace Platform;
using namespace Testing;
using enum Messages::TrackMessageCode;

namespace {

// An arch with its top at (110, 90), then a trough.
const std::wstring kWave = L"50 150 50 70 170 70 170 150 170 230 290 230 290 150";
const std::wstring kRectangle = L"<track name='rectangle' left='310' top='310' right='370' bottom='350'/>";
// Both frames have the ratio 4 to 3: 120 by 90 and 160 by 120.
const std::wstring kEffect =
    L"<track name='trackeffectkenburns' left='20' top='20' right='140' bottom='110' "
    L"left2='160' top2='200' right2='320' bottom2='320'/>";

// At this zoom, tracks have the same coordinates in the image and in a window 400 pixels square.
constexpr double kOneToOne = 401.0 / 400;

std::wstring Curve(const std::wstring& points, const std::wstring& inner = {}) {
    return L"<track name='cubicbeziercurve' points='" + points + L"'>" + inner + L"</track>";
}

std::wstring SetOf(const std::wstring& tracks) {
    return L"<trackcompound><set>" + tracks + L"</set></trackcompound>";
}

// A change event carries two numbers: which track or part it concerns, and the message code. The
// inner track of a curve is reported as -1.
Event Change(double track, Messages::TrackMessageCode code) {
    return {DISPID_TrackChange, {track, static_cast<double>(code)}};
}

// Stands for an answer that the command did not write, which is not the same as an empty string.
const std::wstring kUntouched = L"(untouched)";
using Outcome = std::pair<HRESULT, std::wstring>;

struct CommandCase {
    std::wstring name;
    std::wstring attributes;
    Outcome outcome;
};

const Outcome kNoAnswer{S_FALSE, L""};
const Outcome kIgnored{S_FALSE, kUntouched};
const Outcome kDone{S_OK, kUntouched};
const Outcome kRefused{E_INVALIDARG, kUntouched};

class HostedCurves : public testing::Test {
protected:
    HostedCurves() {
        host.ShowBlank();
        host->put_viewZoom(kOneToOne);
    }

    void Load(const std::wstring& xml) {
        ASSERT_EQ(host.BeginTracks(xml), S_OK);
        // Drops the events that loading itself raised, so a test sees just those of its own
        // actions. A failed assertion above leaves Load but not the test that called it.
        host.Events().Take();
    }

    Outcome RunText(const std::wstring& text) {
        // The number 7 marks the answer: if it still holds an integer afterwards, the command did
        // not write to it. A string answer with a null pointer is told apart from an empty string.
        Variant answer(7);
        const HRESULT result = host->Command(MakeBstr(text).get(), &answer);
        if (answer.vt == VT_I4) return {result, kUntouched};
        return {result, answer.vt == VT_BSTR && answer.bstrVal ? answer.bstrVal : L"(no string)"};
    }

    Outcome Run(const std::wstring& name, const std::wstring& attributes) {
        return RunText(L"<command name='" + name + L"' " + attributes + L"/>");
    }

    // The commands run in the given order on one host, so what an earlier one sets is still there
    // for a later one.
    void ExpectOutcomes(std::initializer_list<CommandCase> cases) {
        for (const auto& [name, attributes, outcome] : cases) {
            EXPECT_EQ(Run(name, attributes), outcome) << testing::PrintToString(name + L" " + attributes);
        }
    }

    Host host{{400, 400}};
};

TEST_F(HostedCurves, StatelessCommandsWorkOnTheirOwnPoints) {
    // The points are evenly spaced, so x is three times the factor: 0.5 gives 1.5, and 2 runs on
    // past the end to 6. The track number is not looked at, as no track is loaded.
    const std::wstring line = L"points='0 0 1 0 2 0 3 0' ";
    // Splitting at 0.25 gives the five points that replace the first curve's two inner ones. The
    // first lies a quarter of the way from (50, 150) to (50, 70), at (50, 130), and the middle
    // one, (68.75, 105), is on the curve itself.
    const std::wstring wave = L"points='" + kWave + L"' ";
    // A curve needs four points, but a missing last y counts as 0: seven eights at factor 0.5 give
    // y = 8 * 7/8 = 7. Six numbers are too few, and blanks after them add nothing. In the case
    // with 4e13, the second curve is lowest at its middle, at 3/4 of that, 3e13. Points beyond the
    // last complete curve are left out, so the nines do not widen the bounds.
    ExpectOutcomes({
        {L"cubicbeziergetvalue", line + L"factor='0.5' track='9'", {S_OK, L"1.500000 0.000000"}},
        {L"cubicbeziergetvalue",
         L"points='0 0&#10;1 0&#9;2 0&#13;&#10;3 0' factor='0.5'",
         {S_OK, L"1.500000 0.000000"}},
        {L"cubicbeziergetvalue", line + L"factor='2'", {S_OK, L"6.000000 0.000000"}},
        {L"cubicbeziergetvalue", L"points='8 8 8 8 8 8 8' factor='0.5'", {S_OK, L"8.000000 7.000000"}},
        {L"cubicbeziergetvalue", L"points='8 8 8 8 8 8  ' factor='0.5'", kNoAnswer},
        {L"cubicbeziergetvalue", line + L"factor='-1'", kNoAnswer},
        {L"cubicbeziergetsplit",
         wave + L"factor='0.25'",
         {S_OK,
          L"50.000000 130.000000 57.500000 115.000000 68.750000 105.000000 102.500000 75.000000 170.000000 "
          L"90.000000"}},
        {L"cubicbeziergetsplit", line, kNoAnswer},
        {L"cubicbeziergetdimensions", wave, {S_OK, L"50.000000 90.000000 290.000000 210.000000"}},
        {L"cubicbeziergetdimensions",
         wave + L"splitting='1'",
         {S_OK, L"50.000000 90.000000 290.000000 150.000000"}},
        {L"cubicbeziergetdimensions",
         wave + L"splitting='-5'",
         {S_OK, L"50.000000 90.000000 170.000000 150.000000"}},
        // Only an even count of samples meets the very bottom, so this shows the cap of 100,000.
        {L"cubicbeziergetdimensions",
         L"points='0 0 0 0 0 0 0 0 0 4e13 0 4e13 0 0' splitting='100001'",
         {S_OK, L"0.000000 0.000000 0.000000 30000000000000.000000"}},
        {L"cubicbeziergetdimensions",
         L"points='0 0 1 0 2 0 3 0 9 9 9 9'",
         {S_OK, L"0.000000 0.000000 3.000000 0.000000"}},
        {L"cubicbeziergetdimensions", L"points='0 0 1 0 2 0'", kNoAnswer},
        {L"cubicbeziergetdimensions",
         L"points='1 1 1 1 1 1 4'",
         {S_OK, L"1.000000 0.000000 4.000000 1.000000"}},
    });
}

TEST_F(HostedCurves, TrackCommandsAnswerAboutTheNumberedCurve) {
    // Track 0 is the wave, track 1 is no curve and track 2 has one point too few. The first can be
    // asked about, the next two give an empty answer, and track 3 does not exist and is refused.
    Load(SetOf(Curve(kWave) + kRectangle + Curve(L"1 1 2 2 3 3")));
    const std::wstring before = host.Serialize();
    // The bounds are the wave's own, 50 90 290 210, widened by 5 on each side. Numbers are cut to
    // whole ones, so curve 1.9 is curve 1 and \"1abc\" is track 1. The point (174.8, 150) is near
    // the node that both curves share and counts as the start of the second.
    ExpectOutcomes({
        {L"getcubicbezierboundtrack", L"", {S_OK, L"45.000000 85.000000 295.000000 215.000000"}},
        {L"getcubicbezierboundtrack", L"track='1abc'", kNoAnswer},
        {L"getcubicbezierboundtrack", L"track='2'", kNoAnswer},
        {L"getcubicbezierboundtrack", L"track='3'", kRefused},
        {L"getcubicbeziervalue", L"curve='1.9' innerfactor='0.5'", {S_OK, L"230.000000 210.000000"}},
        {L"getcubicbeziervalue", L"curve='2' innerfactor='0'", kNoAnswer},
        {L"getcubicbeziervalue", L"curve='2147483647' innerfactor='0'", kNoAnswer},
        {L"getcubicbeziervalue", L"innerfactor='0'", kNoAnswer},
        {L"getnewbeziernode",
         L"curve='1' innerfactor='0.5'",
         {S_OK,
          L"170.000000 190.000000 200.000000 210.000000 230.000000 210.000000 260.000000 210.000000 "
          L"290.000000 190.000000"}},
        {L"getnewbeziernode", L"curve='0'", kNoAnswer},
        {L"getcubicbezierintersect", L"x='174.8' y='150'", {S_OK, L"1 0.000000"}},
        {L"getcubicbezierintersect", L"x='290' y='150'", {S_OK, L"1 1.000000"}},
        {L"getcubicbezierintersect", L"x='111' y='88'", {S_OK, L"0 0.507500"}},
        {L"getcubicbezierintersect", L"x='110' y='86'", kNoAnswer},
        // Just outside the top of the arch and the bottom of the trough, past the ends of two chords.
        {L"getcubicbezierintersect", L"x='110' y='89'", {S_OK, L"0 0.497500"}},
        {L"getcubicbezierintersect", L"x='230' y='211'", {S_OK, L"1 0.497500"}},
        {L"getcubicbezierintersect", L"y='150'", kNoAnswer},
        {L"setcubicbezierinnerfactor", L"track='1' value='1'", kIgnored},
        {L"setcubicbezierinnerfactor", L"track='-1' value='1'", kRefused},
        {L"setcubicbeziermouseeditmode", L"track='1' value='1'", kDone},
    });
    // Neither the questions nor the edit mode show in the serialized text.
    EXPECT_EQ(host.Serialize(), before);

    // Without a track number the command goes to track 0. The factor is stored as given, even when
    // it is negative.
    EXPECT_EQ(Run(L"setcubicbezierinnerfactor", L"value='-7.25'"), kDone);
    EXPECT_THAT(host.Serialize(), testing::HasSubstr(L"Innerfactor=\"-7.250000\""));
    EXPECT_THAT(host.Events().Take(), testing::IsEmpty()) << "no command redraws or notifies";
}

TEST_F(HostedCurves, WithoutTracksOrAKnownNameNothingIsHandled) {
    // With no tracks, number 3 is not refused as it is beside loaded ones. A known question then
    // gives an empty string, while a name in the wrong case is not recognised and leaves the
    // answer alone.
    ExpectOutcomes({
        {L"getcubicbezierboundtrack", L"track='3'", kNoAnswer},
        {L"setcubicbeziermouseeditmode", L"value='1'", kIgnored},
        {L"Getcubicbezierboundtrack", L"", kIgnored},
    });
    // The command must be the first node of the text, so one behind an XML comment is not found.
    for (const wchar_t* text : {L"", L"no XML", L"<!-- first --><c name='getnewbeziernode'/>"}) {
        EXPECT_EQ(RunText(text), kIgnored);
    }
    EXPECT_EQ(host->Command(nullptr, nullptr), E_POINTER);
}

TEST_F(HostedCurves, EachDragIsReportedUnderTheIdOfWhatWasGrabbed) {
    Load(SetOf(kRectangle + Curve(kWave, kRectangle)));

    // This takes the curve's end node, and the inner point next to it moves along: both go from x
    // = 290 to 280. Two events carry SHAPE_EDIT, one for the press and one for the move.
    host.Drag({{290, 150}, {280, 150}});
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(1, TRACKMSG_SHAPE_EDIT), Change(1, TRACKMSG_SHAPE_EDIT),
                         Change(1, TRACKMSG_DRAG_END)}));

    // The inner rectangle was loaded far away but sits centred on the node at (170, 150), so this
    // press hits it. Dragging it by 10 takes the node and the inner points on both sides of it
    // along to x = 180.
    host.Drag({{150, 160}, {160, 160}});
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(-1, TRACKMSG_POINT_GRAB), Change(-1, TRACKMSG_SHAPE_EDIT),
                         Change(-1, TRACKMSG_DRAG_END)}));

    host->MoveTrack(0, 50);
    // After the move by 50 this point is inside the frame, but neither on the curve nor on the
    // inner track, so the whole curve is dragged. The grab and the drop carry 0, while the move
    // carries the curve's number in the set.
    host.Drag({{100, 240}, {105, 240}});
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(0, TRACKMSG_POINT_GRAB), Change(1, TRACKMSG_TRACK_MOVE),
                         Change(0, TRACKMSG_DRAG_END)}));

    // The numbers add up the four steps. The end node's x is 290 - 10 + 5 = 285, its y is 150 + 50
    // = 200, and the middle node's x is 170 + 10 + 5 = 185.
    EXPECT_THAT(
        host.Serialize(),
        testing::EndsWith(
            LR"(<track name="cubicbeziercurve" Points="55.000000 200.000000 55.000000 120.000000 185.000000 )"
            LR"(120.000000 185.000000 200.000000 185.000000 280.000000 285.000000 280.000000 285.000000 )"
            LR"(200.000000" Innerfactor="0.000000"><track name="rectangle" Left="155.000000" Top="180.000000" )"
            LR"(Right="215.000000" Bottom="220.000000" /></track></set></trackcompound>)"));
}

TEST_F(HostedCurves, AReleaseEndsEveryDragWhateverTheInnerTrack) {
    // After the drop the mouse moves on with no button: within the frame; below it, where the frame then has
    // no cursor to show; or while the host hears of the release, as when a host shows a dialog then.
    enum class Then { kMove, kLeave, kMoveWhileReleasing };
    // Runs through the track types by number, so each one in the range must have an entry with a
    // word. The XML below holds the attributes of many kinds at once, for whichever kind is being
    // tried.
    for (int type = Tracking::TRACKTYPE_POINT; type <= Tracking::TRACKTYPE_EFFECT_PAN_ZOOM; ++type) {
        const std::wstring kind(XmlUtils::FindTrackKind(Tracking::TrackType{type})->word);
        const std::wstring curve =
            Curve(kWave, L"<track name='" + kind +
                             L"' left='140' top='130' right='200' bottom='170' left2='10' "
                             L"top2='10' right2='40' bottom2='40' x1='150' y1='160' "
                             L"centerx='170' centery='150' radius='30' radius1='30' "
                             L"points='150 160 150 180 190 180 190 160'/>");
        // On the inner track, where some kinds let the frame have the press as well, and off it.
        for (const POINT at : {POINT{150, 160}, {100, 190}}) {
            for (const Then then : {Then::kMove, Then::kLeave, Then::kMoveWhileReleasing}) {
                Load(curve);
                std::wstring dropped;
                const auto moveOn = [&] {
                    // The state is kept before the mouse moves on. If the drag were still alive,
                    // the move would change the tracks and the comparison below would fail.
                    dropped = host.Serialize();
                    host.Move(then == Then::kLeave ? POINT{120, 250} : POINT{120, 200});
                };
                host.Press(at);
                host.Move({at.x + 1, at.y});
                // Set after the press and the move, so it hears just the release. The move it
                // makes may raise events in turn, and the check for an empty text keeps it from
                // starting again.
                host.Events().handler = [&](const Event& event) {
                    if (then == Then::kMoveWhileReleasing && event.id == DISPID_TrackChange &&
                        dropped.empty())
                        moveOn();
                };
                host.Release();
                host.Events().handler = nullptr;
                // Covers the two other cases, and also a release that raised no change event.
                if (dropped.empty()) moveOn();

                const std::wstring which = kind + L" at " + std::to_wstring(at.x) + L", then " +
                                           std::to_wstring(static_cast<int>(then));
                EXPECT_EQ(host.Serialize(), dropped) << which;
                if (then == Then::kLeave) {
                    // LoadCursorW gives the same shared handle for a system cursor each time, so
                    // comparing handles is enough.
                    const HCURSOR frameMoveCursor = LoadCursorW(nullptr, IDC_SIZEALL);
                    EXPECT_NE(GetCursor(), frameMoveCursor) << which;
                }
            }
        }
    }
}

TEST_F(HostedCurves, AnInnerPanAndZoomEffectMovesByThePixelItWasDragged) {
    Load(Curve(kWave,
               L"<track name='trackeffectkenburns' left='140' top='130' right='200' bottom='170' "
               L"left2='10' top2='10' right2='40' bottom2='40'/>"));
    host.Drag({{185, 140}, {186, 140}});
    EXPECT_THAT(host.Serialize(),
                testing::HasSubstr(LR"(Left="141.000000" Top="130.000000" Right="201.000000")"));
    // The mouse goes 209 to the right, which would put the right side at 201 + 209 = 410. The
    // image ends at 400, so the frame stops there and keeps its width of 60.
    host.Drag({{186, 140}, {395, 140}});
    EXPECT_THAT(host.Serialize(),
                testing::HasSubstr(LR"(Left="340.000000" Top="130.000000" Right="400.000000")"))
        << "it stops at the image's edge";
}

TEST_F(HostedCurves, ACurveComesBackFromAFrameThatHadCollapsed) {
    // The frame is (45, 85) to (295, 215). Each drag passes over the opposite edge or corner, or just misses
    // it.
    const struct {
        POINT handle, opposite, end;
    } drags[] = {{{295, 150}, {45, 150}, {250, 150}},
                 {{170, 215}, {170, 85}, {170, 30}},
                 {{295, 215}, {45, 85}, {10, 30}}};
    for (const auto& [handle, opposite, end] : drags) {
        const auto draggedThrough = [&](POINT through) {
            Load(Curve(kWave));
            // Dragging the right edge from 295 to 45 leaves a frame of no width for a moment, with
            // nothing left to scale up from. The second path keeps a width of 1 and ends at the
            // same place, so the curve must come out equal.
            host.Drag({handle, through, end});
            return host.Serialize();
        };
        EXPECT_EQ(draggedThrough(opposite), draggedThrough({opposite.x + 1, opposite.y + 1}));
    }
}

TEST_F(HostedCurves, InEditModeTheMouseInsertsDeletesAndBends) {
    Load(Curve(L"0 100 100 100 200 100 300 100"));
    Run(L"setcubicbeziermouseeditmode", L"value='1'");

    // The curve is a straight line on which x is 300 times the factor. The new node is at factor
    // 0.2475, so at 74.25, a quarter of a pixel from the click.
    host.Click({74, 100});
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(0, TRACKMSG_POINT_GRAB), Change(0, TRACKMSG_DRAG_END)}));
    EXPECT_EQ(Run(L"getcubicbeziervalue", L"curve='1' innerfactor='0'").second, L"74.250000 100.000000");

    // A right click on the end node deletes it. One curve is left, from 0 to 74.25, and curve 1 no
    // longer exists.
    host.Click({300, 100}, Host::Button::kRight);
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(0, TRACKMSG_SHAPE_EDIT), Change(0, TRACKMSG_DRAG_END)}));
    EXPECT_EQ(Run(L"getcubicbeziervalue", L"curve='1' innerfactor='0'"), kNoAnswer);

    // A right drag on the curve between its nodes bends it. The middle keeps its x, half of 74.25,
    // and moves down from 100 to 142.
    host.Drag({{30, 100}, {30, 140}}, Host::Button::kRight);
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(0, TRACKMSG_SHAPE_EDIT), Change(0, TRACKMSG_DRAG_END)}));
    EXPECT_EQ(Run(L"getcubicbeziervalue", L"curve='0' innerfactor='0.5'").second, L"37.125000 142.000000");
}

TEST_F(HostedCurves, AHandlerMayReplaceTheCurveInTheMiddleOfADrag) {
    Load(Curve(kWave, kRectangle));
    const std::wstring fresh = host.Serialize();
    // The tracks are replaced from within the event that the drag itself raises, so the control
    // must not go on using the old curve when the handler returns.
    host.Events().handler = [&](const Event& event) {
        if (event == Change(-1, TRACKMSG_SHAPE_EDIT)) host.BeginTracks(fresh);
    };
    // The drag goes on to a third point after the replacement. The new curve must ignore it, or it
    // would no longer match the text it was loaded from.
    host.Drag({{150, 160}, {160, 160}, {170, 160}});
    host.Events().handler = nullptr;
    EXPECT_EQ(host.Serialize(), fresh);
}

TEST_F(HostedCurves, TheEffectKeepsItsColoursAfterATrackThatInverts) {
    host.ShowBlank(0x808080);
    host->put_viewZoom(kOneToOne);
    Load(SetOf(kRectangle + kEffect));
    // The point is just above the effect's top edge at 20. The rectangle drawn before it inverts
    // what is below, and that way of drawing must not carry over: the line has its plain colour,
    // not one mixed with the grey.
    EXPECT_EQ(host.Screenshot().At(80, 18), 0x7CFC00U);
}

TEST_F(HostedCurves, ThePanAndZoomEffectReportsItsActiveFrameAndIgnoresMoveTrack) {
    Load(kEffect);

    // The first frame would go to x = 20 - 50 = -30 and stops at the image's edge, while y moves
    // by 10 as asked.
    host.Drag({{80, 60}, {30, 70}});
    host.Wheel(WHEEL_DELTA);
    // The corner goes 40 to the right, from 160 to 200 wide. The height follows the ratio to 150,
    // so the bottom is at 350 although the mouse stopped at 330.
    host.Drag({{320, 320}, {360, 330}});
    host.Click({80, 60});
    // The number is that of the frame concerned and not of a track. The wheel and the last click
    // report a change of state and no drag.
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{Change(0, TRACKMSG_POINT_GRAB), Change(0, TRACKMSG_TRACK_MOVE),
                         Change(0, TRACKMSG_DRAG_END), Change(0, TRACKMSG_STATE_CHANGE),
                         Change(1, TRACKMSG_POINT_GRAB), Change(1, TRACKMSG_SHAPE_EDIT),
                         Change(1, TRACKMSG_DRAG_END), Change(0, TRACKMSG_STATE_CHANGE)}));

    host->MoveTrack(10, 10);
    EXPECT_EQ(host.Serialize(),
              LR"(<track name="trackeffectkenburns" Left="0.000000" Top="30.000000" Right="120.000000" )"
              LR"(Bottom="120.000000" Left2="160.000000" Top2="200.000000" Right2="360.000000" )"
              LR"(Bottom2="350.000000" />)");
    const Canvas screen = host.Screenshot();
    // The click has made the first frame active, and inside it the white image shows unchanged.
    // The next point is in the second frame, where the image is dimmed to grey.
    EXPECT_EQ(screen.At(20, 100), 0xFFFFFFU);
    EXPECT_EQ(screen.At(340, 220), 0x9B9B9BU);
}

}  // namespace

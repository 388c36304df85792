/*
 * Drives a CTrackManagerImp with mouse messages, settings and track XML and checks how it shares
 * these out among overlapping tracks. Load replaces the set and redraws it on a white canvas; each
 * notification lands in OnTrackMessage, which records the track's id and then runs a handler that
 * a test may have planted to change the set in the middle of a message. Tracks are numbered from
 * the bottom up, so in a set of kLower and kUpper the rectangle on top has id 1.
 */
#include "core/track_manager.h"

#include <functional>

#include "support/failing_allocation.h"
#include "support/track_rig.h"

namespace Core {
namespace {

using namespace Tracking;
using Messages::TrackMessage;
using testing::ElementsAre;
using Testing::IsAt;
using testing::IsEmpty;

// The two overlap from (50, 50) to (100, 100).
const std::wstring kLower = L"<track name='rectangle' left='10' top='10' right='100' bottom='100'/>";
const std::wstring kUpper = L"<track name='rectangle' left='50' top='50' right='150' bottom='150'/>";

// The colour goes in as the decimal COLORREF, in which red is the low byte: RGB(255, 0, 0) becomes
// color1='255'.
std::wstring SolidPainter(COLORREF color) {
    return L"<painter><lines><pen style='0' color1='" + std::to_wstring(color) + L"'/></lines></painter>";
}

class TrackManager : public testing::Test, Messages::CMessageReceiver {
protected:
    TrackManager() { manager.SetReceiver(this); }

    void Load(const std::wstring& elements) {
        ASSERT_TRUE(manager.BeginTracks(L"<a><set>" + elements + L"</set></a>", {}));
        Redraw();
    }

    void Redraw() {
        canvas.Fill(0xFFFFFF);
        manager.Draw(canvas.DC(), {{0, 0, 200, 200}, {0, 0, 200, 200}});
    }

    void Send(UINT message, POINT at) { manager.OnMessage(message, 0, MAKELPARAM(at.x, at.y)); }

    // The ids of the tracks that have sent something since the last call.
    std::vector<int> Senders() { return std::exchange(senders_, {}); }

    RetiredTracks retired;
    CTrackManagerImp manager{retired};
    Testing::Canvas canvas{200, 200};
    std::function<void()> handler = [] {};  // runs once, inside the next notification

private:
    void OnTrackMessage(const TrackMessage& message) override {
        senders_.push_back(message.trackId);
        // The handler is swapped for an empty one before it runs, so notifications that arise
        // while it changes the set cannot start it again.
        std::exchange(handler, [] {})();
    }

    std::vector<int> senders_;
};

// The unknown element takes no id, so kUpper is still track 1. (70, 70) is inside both rectangles
// and (30, 30) inside kLower alone. No button-up is sent in between, so both tracks are still held
// when the mouse moves and both report it, the top one first.
TEST_F(TrackManager, APressGoesToTheTopmostTrackItHitsAndAMoveToAllFromTheTop) {
    Load(kLower + L"<track name='unknown'/>" + kUpper);
    Send(WM_LBUTTONDOWN, {190, 10});
    EXPECT_THAT(Senders(), IsEmpty());
    Send(WM_LBUTTONDOWN, {70, 70});
    EXPECT_THAT(Senders(), ElementsAre(1));
    Send(WM_LBUTTONDOWN, {30, 30});
    EXPECT_THAT(Senders(), ElementsAre(0));
    Send(WM_MOUSEMOVE, {35, 35});
    EXPECT_THAT(Senders(), ElementsAre(1, 0));
}

TEST_F(TrackManager, AWalkStopsWhenAHandlerEndsOrReplacesTheSet) {
    // The new set has as many tracks as the old one and its track 0 is held too, so that track
    // would report the move if the walk went on into the new set.
    const auto replaceAndGrab = [&] {
        Load(kLower + kUpper);
        manager.GetTrack(0)->SetCurrentPoint(0);
    };
    // The first element settles the type of the list; the inner braces keep the second lambda out
    // of that deduction and let it convert to std::function.
    for (const auto& change : {std::function<void()>(replaceAndGrab), {[&] { manager.DeleteTracks(); }}}) {
        Load(kLower + kUpper);
        manager.GetTrack(0)->SetCurrentPoint(0);
        manager.GetTrack(1)->SetCurrentPoint(0);
        handler = change;
        Send(WM_MOUSEMOVE, {35, 35});
        EXPECT_THAT(Senders(), ElementsAre(1));
    }
}

TEST_F(TrackManager, TheCursorIsThatOfTheTopmostTrackWithAHit) {
    Load(kLower + kUpper);
    // (100, 100) is a corner of kLower but lies inside kUpper, and the upper one decides; (10, 10)
    // is a corner of kLower alone.
    EXPECT_EQ(manager.GetCursor({100, 100}), kMoveCursor);
    EXPECT_EQ(manager.GetCursor({10, 10}), kHandleCursor);
    EXPECT_EQ(manager.GetCursor({190, 10}), TrackCursor{});

    // Its edge offers to insert a vertex, which is no hit.
    const std::wstring polyline = L"<track name='polyline' points='0 30 190 30'/>";
    Load(kLower + polyline);
    EXPECT_EQ(manager.GetCursor({30, 30}), kMoveCursor);
    // At (150, 30) nothing is hit and the bottom track decides: a polyline there shows its cross,
    // a rectangle there shows nothing even with the polyline above it. The two kinds in the loop
    // leave the polyline's cursor standing when they are at the bottom.
    Load(polyline + kLower);
    EXPECT_EQ(manager.GetCursor({150, 30}).kind, TrackCursorKind::kCross);
    Load(kLower + polyline);
    EXPECT_EQ(manager.GetCursor({150, 30}), TrackCursor{});
    for (const wchar_t* yielding :
         {L"<track name='circle' radius='5'/>", L"<track name='trackeffectkenburns' right='1'/>"}) {
        Load(yielding + polyline);
        EXPECT_EQ(manager.GetCursor({150, 30}), kInsertCursor) << yielding;
    }
}

TEST_F(TrackManager, TracksHaveTheirOwnPaintersOnlyWhileThereAreEnoughForAll) {
    // One pixel on each left edge: x = 10 for kLower, and x = 50 for kUpper at y = 120, which is
    // past the end of kLower at 100.
    const auto leftEdges = [&] { return std::array{canvas.At(10, 30), canvas.At(50, 120)}; };
    const auto dcState = [&] {
        return std::pair(GetROP2(canvas.DC()), GetCurrentObject(canvas.DC(), OBJ_PEN));
    };
    const auto untouched = dcState();
    // Loading two painters does not displace the single one loaded before. Two tracks get red and
    // blue, one each, while a third track makes two painters too few and all of them turn green.
    manager.LoadSettings(L"<a>" + SolidPainter(RGB(0, 255, 0)) + L"</a>");
    manager.LoadSettings(L"<a>" + SolidPainter(RGB(255, 0, 0)) + SolidPainter(RGB(0, 0, 255)) + L"</a>");

    Load(kLower + kUpper);
    EXPECT_THAT(leftEdges(), ElementsAre(0xFF0000, 0x0000FF));
    EXPECT_EQ(dcState(), untouched);

    Load(kLower + kUpper + L"<track name='point'/>");
    EXPECT_THAT(leftEdges(), ElementsAre(0x00FF00, 0x00FF00));
    EXPECT_EQ(dcState(), untouched);
}

TEST_F(TrackManager, MovesAllTracksWithoutTellingAnyone) {
    Load(kLower + kUpper);
    EXPECT_TRUE(manager.MoveTracks({1, -2}));
    EXPECT_THAT(manager.GetTrack(0)->Point(0), IsAt(11, 8));
    EXPECT_THAT(manager.GetTrack(1)->Point(0), IsAt(51, 48));
    EXPECT_THAT(Senders(), IsEmpty());
}

TEST_F(TrackManager, RunningOutOfMemoryLeavesTracksAndPaintersAsTheyWere) {
    const auto state = [&] { return manager.SerializeTracks({}) + manager.SerializeSettings(); };
    const auto expectAllOrNothing = [&](const std::function<void()>& load) {
        const std::wstring before = state();
        // While memory is refused, neither tracks nor painters may change. The state left at the
        // end is then compared with that of a load that had all the memory it wanted, which would
        // show up anything quietly dropped.
        Testing::FailEachAllocation(load, [&] { EXPECT_EQ(state(), before); });
        const std::wstring after = state();
        load();
        EXPECT_EQ(state(), after);
    };
    Load(kLower);

    const std::wstring tracks =
        L"<a><set><track name='textrotatable' right='90.5' bottom='40' text='One&#10;two' fontsize='12'/>"
        L"<track name='cubicbeziercurve' points='1 2 3 4 5 6 7 8'>" +
        kUpper + L"</track></set></a>";
    expectAllOrNothing([&] { manager.BeginTracks(tracks, {}); });
    for (const std::wstring& settings : {L"<a><painter><set>" + SolidPainter(1) + L"</set></painter></a>",
                                         L"<a>" + SolidPainter(2) + L"</a>"}) {
        expectAllOrNothing([&] { manager.LoadSettings(settings); });
    }
}

}  // namespace
}  // namespace Core

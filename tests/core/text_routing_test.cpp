/*
 * Sends mouse, keyboard and IME messages straight to a CTrackManagerImp and checks which text
 * track receives them. Load puts a set into the manager and draws it, DoubleClick picks a text, a
 * key or a composition then changes it, and the fixture's receiver logs each beginning and end of
 * editing in `edits`. A set must be loaded before anything is sent, because the receiver and the
 * window are handed over there.
 */
#include <functional>

#include "core/track_manager.h"
#include "support/text_input.h"
#include "support/track_rig.h"
#include "tracking/text/text_track.h"

namespace {

using namespace Tracking;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

constexpr wchar_t kLower[] =
    LR"(<track name="text" Left="10" Top="10" Right="200" Bottom="200" FontSize="9"/>)";
constexpr wchar_t kUpper[] =
    LR"(<track name="textrotatable" Left="100" Top="100" Right="300" Bottom="280" FontSize="9"/>)";
constexpr wchar_t kCover[] = LR"(<track name="rectangle" Left="0" Top="0" Right="390" Bottom="290"/>)";

class TextRouting : public testing::Test, Messages::CMessageReceiver {
protected:
    void Load(const std::wstring& tracks) {
        manager.SetReceiver(this);
        ASSERT_TRUE(manager.BeginTracks(L"<trackcompound><set>" + tracks + L"</set></trackcompound>", {}));
        manager.SetTextTracksWindow(window.get());
        // Both rectangles are equal, so a click at (150, 150) is also the point (150, 150) of the
        // tracks.
        manager.Draw(Canvas(400, 300).DC(), {{0, 0, 400, 300}, {0, 0, 400, 300}});
    }

    void DoubleClick(int x, int y) {
        manager.OnMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(x, y));
        manager.OnMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    void FinishComposition(const std::wstring& text) {
        Compose(window.get(), text);
        manager.OnMessage(WM_IME_ENDCOMPOSITION, 0, 0);
    }

    std::wstring TextOf(int id) const { return AsTextTrack(manager.GetTrack(id))->Text(); }

    // Declared before the manager, as is `retired`, so that both outlive it when the members are
    // destroyed in reverse order.
    const Platform::UniqueWindow window{
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)};
    RetiredTracks retired;
    Core::CTrackManagerImp manager{retired};
    std::vector<std::pair<int, int>> edits;  // the code and track of each beginning and end
    std::function<void()> onEditEnd = [] {};

private:
    void OnTrackMessage(const Messages::TrackMessage& message) override {
        if (message.code != TRACKMSG_TEXT_EDIT_BEGIN && message.code != TRACKMSG_TEXT_EDIT_END) return;
        edits.emplace_back(message.code, message.trackId);
        if (message.code == TRACKMSG_TEXT_EDIT_END) onEditEnd();
    }
};

// The point (150, 150) lies in both texts and under the rectangle, and track 1 takes it; (50, 50)
// lies in track 0 alone. (350, 20) is in neither text, so it ends the editing and the last
// composition changes nothing.
TEST_F(TextRouting, OnlyTheTopmostTextUnderADoubleClickIsEdited) {
    Load(std::wstring(kLower) + kUpper + kCover);
    DoubleClick(150, 150);
    manager.OnMessage(WM_KEYDOWN, 'U', 0);
    DoubleClick(50, 50);
    manager.OnMessage(WM_KEYDOWN, 'L', 0);
    FinishComposition(L"\u65E5");
    DoubleClick(350, 20);
    FinishComposition(L"nobody's");

    EXPECT_EQ(TextOf(0), L"l\u65E5");
    EXPECT_EQ(TextOf(1), L"u");
    EXPECT_THAT(edits, ElementsAre(Pair(TRACKMSG_TEXT_EDIT_BEGIN, 1), Pair(TRACKMSG_TEXT_EDIT_END, 1),
                                   Pair(TRACKMSG_TEXT_EDIT_BEGIN, 0), Pair(TRACKMSG_TEXT_EDIT_END, 0)));
}

// The composition reaches the text without a double click and reports no beginning; the one logged
// comes from the click at (350, 20), well outside the text.
TEST_F(TextRouting, ALoneTextTakesEveryDoubleClickAndComposition) {
    Load(std::wstring(kLower) + kCover);
    FinishComposition(L"\u65E5");
    DoubleClick(350, 20);
    EXPECT_EQ(TextOf(0), L"\u65E5");
    EXPECT_THAT(edits, ElementsAre(Pair(TRACKMSG_TEXT_EDIT_BEGIN, 0)));
}

TEST_F(TextRouting, ADoubleClickDoesNotReachASetThatWasLoadedInItsCourse) {
    Load(std::wstring(kLower) + kUpper);
    DoubleClick(150, 150);
    // The new set has a single text, which would take a double click wherever it falls. A
    // beginning for track 0 would therefore show that the click had been passed on into the new
    // set.
    onEditEnd = [&] { Load(kLower); };
    DoubleClick(50, 50);
    EXPECT_THAT(edits, ElementsAre(Pair(TRACKMSG_TEXT_EDIT_BEGIN, 1), Pair(TRACKMSG_TEXT_EDIT_END, 1)));
}

}  // namespace

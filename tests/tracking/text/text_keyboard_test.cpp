#include <future>
#include <random>

#include "platform/clipboard.h"
#include "support/text_input.h"
#include "tracking/text/text_rig.h"

namespace {

using namespace Tracking;
using namespace Testing;
using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Added to a key in a script. Shift stays down until a key comes without it.
constexpr WPARAM kShift = 0x100;

template <typename Rig>
void Play(Rig& box, const std::vector<WPARAM>& keys) {
    for (const WPARAM key : keys) {
        if (key & kShift) {
            box.KeyWith(VK_SHIFT, key & ~kShift);
        } else {
            box.track.OnMessage(WM_KEYUP, VK_SHIFT, 0);
            box.Key(key);
        }
    }
}

TEST(TextKeyboard, KeysEditTheText) {
    const struct {
        std::wstring before;  // with the caret at its end
        std::vector<WPARAM> keys;
        std::wstring after;
        int fontType = 0;
    } cases[] = {
        {L"", {'A', VK_SPACE, VK_ADD, VK_OEM_PERIOD, VK_RETURN, VK_OEM_102, VK_TAB}, L"a +.\r\n"},
        {L"ab\r\ncd", {VK_HOME, '1', VK_END, '2'}, L"1ab\r\ncd2"},
        // A line end and a surrogate pair are one character each.
        {L"a\r\nb", {VK_LEFT, VK_LEFT, '1', VK_RIGHT, '2'}, L"a1\r\n2b"},
        {L"a\r\nb\r\nc", {VK_LEFT, VK_BACK, VK_HOME, VK_RIGHT, VK_DELETE}, L"abc"},
        {L"\U0001F600",
         {VK_LEFT, '1', VK_RIGHT, '2'},
         L"1\U0001F600"
         L"2"},
        {L"\U0001F600a\U0001F600", {VK_BACK, VK_HOME, VK_DELETE}, L"a"},
        {L"\U0001F600\r\nab", {VK_LEFT, VK_UP, '1'}, L"1\U0001F600\r\nab"},
        {L"\U0001F600a", {kShift | VK_HOME, kShift | VK_RETURN, VK_DELETE}, L"\r\na"},
        // Half a line end takes nothing else along.
        {L"ab\n", {VK_BACK}, L"ab"},
        {L"a\nb", {VK_HOME, VK_DELETE}, L"\nb"},
        {L"a\r", {VK_LEFT, VK_RIGHT, VK_RIGHT, '1'}, L"a\r1"},
        {L"a\rb", {VK_HOME, VK_RIGHT, VK_RIGHT, VK_BACK}, L"ab"},
        // Selections
        {L"abcde", {kShift | VK_LEFT, kShift | VK_LEFT, '1'}, L"abc1"},
        {L"abcde", {VK_HOME, kShift | VK_RIGHT, VK_SPACE}, L" bcde"},
        {L"abcde", {kShift | VK_LEFT, kShift | VK_LEFT, VK_LEFT, VK_DELETE}, L"abde"},
        {L"ab\r\ncd", {kShift | VK_UP, VK_BACK}, L"ab"},
        {L"abc", {kShift | VK_LEFT, VK_RETURN, '1'}, L"ab\r\n1c"},
        {L"a", {kShift | VK_LEFT, kShift | VK_RIGHT, kShift | VK_SPACE, kShift | VK_SPACE}, L"a  "},
        // Up and down keep the column, from the right in right-aligned text.
        {L"abcd\r\nef", {VK_UP, '1'}, L"ab1cd\r\nef"},
        {L"ab\r\ncdef", {VK_UP, '1', VK_DOWN, '2'}, L"ab1\r\ncde2f"},
        {L"abcd\r\nef", {VK_LEFT, VK_UP, '1'}, L"abc1d\r\nef", 0x20},
        {L"abcd\r\nef", {VK_HOME, VK_DOWN, '1'}, L"abcd\r\n1ef", 0x20},
    };
    for (const auto& [before, keys, after, fontType] : cases) {
        PlainText box(before, RedText(20, fontType));
        box.BeginEditing();
        Play(box, keys);
        EXPECT_EQ(box.track.Text(), after);
    }
}

TEST(TextKeyboard, RandomEditsLeaveEveryPairWhole) {
    const WPARAM keys[] = {VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,   VK_UP,
                           VK_DOWN, VK_BACK,  VK_DELETE, VK_RETURN, VK_SPACE};
    std::mt19937 random(1);
    for (int round = 0; round < 30; ++round) {
        RotatableText box(L"\U0001F600\U0001F600 w\U0001F600ww\U0001F600\r\n\r\n\U0001F600 x\r\n",
                          RedText(20, round % 3 << 4), {50, 50, 70.0 + round * 2, 250});
        box.track.SetReceiver(nullptr);
        box.BeginEditing();
        for (int step = 0; step < 30; ++step) {
            if (step % 5 == 0)
                box.Click({static_cast<LONG>(56 + random() % 40), static_cast<LONG>(56 + random() % 150)});
            Play(box, {keys[random() % std::size(keys)] | (random() % 2 ? kShift : 0)});
        }
        const std::wstring text = L" " + box.track.Text() + L" ";
        for (size_t i = 1; i < text.size(); ++i) {
            ASSERT_EQ(text[i - 1] == L'\r', text[i] == L'\n') << round;
            ASSERT_EQ(IS_HIGH_SURROGATE(text[i - 1]), IS_LOW_SURROGATE(text[i])) << round;
        }
    }
}

TEST(TextKeyboard, EveryKeyIsReportedUnlessItCannotAct) {
    PlainText box(L"ab");
    box.Key('A');
    EXPECT_THAT(box.TakeCodes(), IsEmpty());

    box.BeginEditing();
    Play(box, {VK_UP, VK_DOWN, VK_DELETE});
    box.KeyWith(VK_CONTROL, 'A');
    box.KeyWith(VK_CONTROL, 'C');
    EXPECT_THAT(box.TakeCodes(), IsEmpty());
    Play(box, {VK_SHIFT, VK_TAB, VK_HOME, VK_BACK});
    EXPECT_EQ(box.TakeCodes(), std::vector<int>(3, TRACKMSG_TEXT_CHANGE));

    box.track.SetSilent(true);
    Play(box, {VK_ESCAPE, 'A'});
    EXPECT_THAT(box.TakeCodes(), ElementsAre(TRACKMSG_TEXT_EDIT_END, TRACKMSG_TEXT_CHANGE));
    EXPECT_EQ(box.track.Text(), L"ab");
}

TEST(TextKeyboard, DeadKeyJoinsTheNextCharacterOrIsDropped) {
    CDeadKeyComposer composer;
    EXPECT_EQ(composer.Compose({L'^', false}), std::nullopt);
    EXPECT_EQ(composer.Compose({L'e', true}), L'\u00EA');
    EXPECT_EQ(composer.Compose({L'e', true}), L'e');
    EXPECT_EQ(composer.Compose({L'\u00B8', false}), std::nullopt);
    EXPECT_EQ(composer.Compose({L'x', true}), L'x');
}

TEST(TextClipboard, PasteEndsWithTheBlockOrItsFirstNulAndLeavesTheCaretAfterIt) {
    for (const auto block : {L"x\ny\0"sv, L"x\ny\0junk\0"sv}) {
        PutOnClipboard(block);
        PlainText box(L"abc");
        box.BeginEditing();
        Play(box, {VK_LEFT, kShift | VK_LEFT});
        box.KeyWith(VK_CONTROL, 'V');
        box.Key('1');
        EXPECT_EQ(box.track.Text(), L"ax\ny1c");
    }
    // The system may put a terminator in the place of the last character.
    PutOnClipboard(L"abcdefgh");
    EXPECT_THAT(Platform::GetClipboardText(), testing::Optional(testing::AnyOf(L"abcdefgh", L"abcdefg")));
}

TEST(TextClipboard, CutKeepsTheTextUntilTheClipboardHoldsIt) {
    RotatableText box(L"precious");
    box.BeginEditing();
    box.KeyWith(VK_CONTROL, 'A');
    box.rig.Take();

    std::promise<bool> opened;
    std::promise<void> done;
    auto otherProgram = std::async(std::launch::async, [&] {
        const Platform::UniqueWindow window(
            CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
        opened.set_value(OpenClipboard(window.get()));
        done.get_future().wait();
        CloseClipboard();
    });
    EXPECT_TRUE(opened.get_future().get());
    box.KeyWith(VK_CONTROL, 'X');
    done.set_value();
    otherProgram.wait();
    EXPECT_EQ(box.track.Text(), L"precious");
    EXPECT_THAT(box.TakeCodes(), IsEmpty());

    box.KeyWith(VK_CONTROL, 'X');
    EXPECT_EQ(box.track.Text(), L"");
    EXPECT_EQ(Platform::GetClipboardText(), L"precious");
}

TEST(TextClipboard, FittedBoxReportsAPasteAgainOnceItFitsButKeepsItsSizeAtACut) {
    PutOnClipboard(L" and more\0"sv);
    RotatableText box(L"text", RedText(), {50, 50, 90, 90}, 0, 1, {.fitToText = true});
    box.BeginEditing();
    box.KeyWith(VK_CONTROL, 'V');
    EXPECT_THAT(box.TakeCodes(), ElementsAre(TRACKMSG_TEXT_CHANGE, TRACKMSG_TEXT_CHANGE));
    EXPECT_NEAR(BoxOf(box.track).Width(), CTextFont(RedText()).Width(L"text and more"), 1e-6);

    const DoubleRect fitted = BoxOf(box.track);
    box.KeyWith(VK_CONTROL, 'A');
    box.KeyWith(VK_CONTROL, 'X');
    EXPECT_EQ(box.track.Text(), L"");
    EXPECT_EQ(BoxOf(box.track), fitted);
}

}  // namespace

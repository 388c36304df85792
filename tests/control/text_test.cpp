#include "platform/clipboard.h"
#include "support/container.h"
#include "support/host.h"
#include "support/imports.h"
#include "support/keys.h"
#include "support/text_input.h"

using namespace Testing;
using Platform::MakeBstr;

namespace {

constexpr double kFinish = 3;
constexpr double kEditEnd = 4;
constexpr double kEditBegin = 5;
constexpr double kTextChange = 6;

void Tap(WORD key) {
    SendKey(key, true);
    PumpMessages();
    SendKey(key, false);
    PumpMessages();
}

void TapWith(WORD modifier, std::initializer_list<WORD> keys) {
    {
        const HeldKey held(modifier);
        PumpMessages();
        for (const WORD key : keys) Tap(key);
    }
    PumpMessages();
}

// 400 x 400 at 2:1 is shown as 400 x 200, so host y is twice image y.
class TextInControl : public testing::Test {
protected:
    TextInControl() { host.Show(MakeFrame({400, 400}, Solid(0xFFFFFF), {2, 1}).Get()); }

    std::wstring LastText() {
        const EventList events = host.Events().TakeTrackEvents();
        return events.empty() ? L"(no event)" : events.back().text;
    }

    Host host;
};

TEST_F(TextInControl, AWholeEditIsReportedWithItsText) {
    host->BeginTrackText(50, 100, 350, 300, MakeBstr(L"one").get(), MakeBstr(L"Tahoma").get(), 20, 0, 0xFF);
    const auto event = [](double type, const wchar_t* text) {
        return Event{DISPID_TrackText, {type, 50, 100, 350, 300}, text};
    };
    host.DoubleClick({300, 62});
    EXPECT_EQ(host.Events().TakeTrackEvents().back(), event(kEditBegin, L"one"));

    Tap(VK_SPACE);
    TapWith(VK_SHIFT, {'T'});
    Tap('O');
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{event(kTextChange, L"one "), event(kTextChange, L"one "),
                         event(kTextChange, L"one T"), event(kTextChange, L"one To")}));

    TapWith(VK_SHIFT, {VK_LEFT, VK_LEFT});
    host.Screenshot().Save(L"text");
    TapWith(VK_CONTROL, {'X'});
    EXPECT_EQ(LastText(), L"one ");
    EXPECT_EQ(Platform::GetClipboardText(), L"To");
    EXPECT_EQ(GetClipboardOwner(), host.Window());

    host.Drag({{300, 62}, {53, 62}});
    TapWith(VK_CONTROL, {'V', 'V'});
    EXPECT_EQ(LastText(), L"ToTo");

    Compose(host.Window(), L"\u65E5\u672C");
    PumpMessages();
    Tap('1');
    EXPECT_EQ(LastText(), L"ToTo\u65E5\u672C1");

    Tap(VK_ESCAPE);
    Tap('2');
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{event(kEditEnd, L"ToTo\u65E5\u672C1"), event(kTextChange, L"ToTo\u65E5\u672C1")}));
}

TEST_F(TextInControl, ACompositionLeavesTheCaretAfterItselfThoughAWordIsSelected) {
    host->BeginTrackTextRotatable(50, 100, 350, 300, 180, 0, MakeBstr(L"a word").get(), nullptr, 20, 0, 0);
    host.DoubleClick({200, 80});
    Tap(VK_HOME);
    host.DoubleClick({200, 80});
    Compose(host.Window(), L"\u65E5");
    PumpMessages();
    Tap('1');
    host.Events().Take();
    host->EndTrack();
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{{DISPID_TrackTextRotatable, {kFinish, 50, 100, 350, 300, 180}, L"\u65E51a word"}}));
}

TEST_F(TextInControl, AHandlerMayReplaceTheTrackInTheMiddleOfAKey) {
    host->BeginTrackText(50, 100, 350, 300, nullptr, nullptr, 20, 0, 0);
    host.DoubleClick({200, 80});
    host.Events().handler = [&](const Event& event) {
        if (event.id == DISPID_TrackText && event.numbers[0] == kEditEnd)
            host->BeginTrackRectangle(1, 1, 9, 9);
    };
    host.Events().Take();
    Tap(VK_ESCAPE);
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{{DISPID_TrackText, {kEditEnd, 50, 100, 350, 300}}}));
}

TEST_F(TextInControl, TextsReadTheInputMethodOfAWindowThatIsYoungerThanThey) {
    const auto composeInANewWindow = [&] {
        const HWND old = host.Window();
        const HWND parent = GetParent(old);
        RECT place{};
        GetClientRect(parent, &place);
        Platform::Query<IOleInPlaceObject>(host.Control())->InPlaceDeactivate();
        EXPECT_FALSE(IsWindow(old));
        Platform::Query<IOleObject>(host.Control())
            ->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, parent, &place);
        host.DoubleClick({200, 80});
        host.Events().Take();
        Compose(host.Window(), L"\u65E5");
        PumpMessages();
    };
    host->BeginTrackText(50, 100, 350, 300, nullptr, nullptr, 20, 0, 0);
    composeInANewWindow();
    EXPECT_EQ(LastText(), L"\u65E5");

    host.BeginTracks(LR"(<track name="text" Left="50" Top="100" Right="350" Bottom="300" FontSize="20"/>)");
    composeInANewWindow();
    EXPECT_EQ(host.Events().TakeTrackEvents(), (EventList{{DISPID_TrackChange, {0, 17008}}}));
}

// A layout on which AltGr+A and AltGr+V have characters, and the key of the circumflex is dead.
int WINAPI TranslateByForeignLayout(UINT key, UINT scan, const BYTE* state, wchar_t* text, int room,
                                    UINT flags) {
    if (state[VK_CONTROL] & state[VK_MENU] & 0x80) {
        *text = key == 'A' ? L'\u0105' : key == 'V' ? L'@' : 0;
        return *text ? 1 : 0;
    }
    if (key != VK_OEM_5) return ToUnicode(key, scan, state, text, room, flags);
    *text = L'^';
    return -1;
}

TEST_F(TextInControl, AltGrTypesAndASpaceEndsAnAccent) {
    void* toUnicode = reinterpret_cast<void*>(TranslateByForeignLayout);
    const auto swap = [&] { SwapImport(GetModuleHandleW(L"scenara5.dll"), "ToUnicode", toUnicode); };
    swap();
    const Platform::ScopeExit restore(swap);
    const auto tapWithAltGr = [](std::initializer_list<WORD> keys) {
        const HeldKey ctrl(VK_CONTROL);
        TapWith(VK_MENU, keys);
    };
    host->BeginTrackTextRotatable(50, 100, 350, 300, 0, 0, MakeBstr(L"keep x").get(), nullptr, 20, 0, 0);
    host.DoubleClick({300, 62});
    TapWith(VK_SHIFT, {VK_LEFT});
    tapWithAltGr({'X', 'Q'});
    EXPECT_EQ(LastText(), L"keep x");
    tapWithAltGr({'A', 'V'});
    EXPECT_EQ(LastText(), L"keep \u0105@") << "the selection was still there";

    PumpMessages();
    for (const WORD key : std::initializer_list<WORD>{VK_OEM_5, VK_SPACE, 'A', VK_OEM_5, 'A'}) Tap(key);
    EXPECT_EQ(LastText(), L"keep \u0105@^a\u00E2");
}

// The control beside a button, under a message loop that asks IsDialogMessage first.
class TextInDialog : public testing::Test {
protected:
    static constexpr int kApply = 100;

    TextInDialog() {
        commands.clear();
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
        Activate(control.Get(), *site.Get(), OLEIVERB_UIACTIVATE);
        SetForegroundWindow(dialog);
        control->SetMediaData(MakeFrame({200, 150}, Solid(0xFFFFFF)).Get());
        control->ZoomToFit();
    }
    ~TextInDialog() override { Platform::Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE); }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Type(std::initializer_list<WORD> keys) const {
        for (const WORD key : keys) {
            for (const bool down : {true, false}) {
                SendKey(key, down);
                for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
                    if (IsDialogMessageW(dialog, &message)) continue;
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            }
        }
    }

    static inline std::vector<int> commands;
    Platform::ComPtr<Platform::ComObject<Site>> site = Platform::ComObject<Site>::Create();
    Platform::ComPtr<IScenara5> control = Platform::CreateObject<IScenara5>(CLSID_Scenara5);
    const HWND dialog = site->Parent();
    const HWND button = CreateWindowW(L"BUTTON", L"&Apply", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 250, 20, 80,
                                      25, dialog, reinterpret_cast<HMENU>(kApply), nullptr, nullptr);
};

TEST_F(TextInDialog, TakesItsKeysWhileItIsEditedAndLeavesTabAlone) {
    const HWND window = WindowOf(control.Get());
    for (const bool inSet : {false, true}) {
        commands.clear();
        control->BeginTrackText(10, 10, 190, 140, MakeBstr(L"xy").get(), nullptr, 20, 0, 0);
        if (inSet)
            control->BeginTracks(
                MakeBstr(L"<track name='text' Right='190' Bottom='140' FontSize='20' Text='xy'/>").get());
        SendMessageW(window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(199, 149));
        Type({VK_END, VK_LEFT, 'A', VK_RETURN, VK_ESCAPE});
        BSTR xml = nullptr;
        control->get_Serialize(&xml);
        EXPECT_NE(Platform::TextOf(Platform::UniqueBstr(xml).get()).find(L"xa&#10;y"), std::wstring::npos);
        EXPECT_EQ(commands, std::vector<int>{});

        Type({VK_ESCAPE});
        EXPECT_EQ(commands, std::vector{IDCANCEL}) << "once the editing has ended";

        SendMessageW(window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(199, 149));
        Type({VK_TAB});
        EXPECT_EQ(GetFocus(), button);
    }
}

}  // namespace

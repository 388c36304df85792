#include "hostile/hostile_host.h"

#include <array>
#include <cwchar>

#include "platform/numbers.h"
#include "support/keys.h"
#include "support/text_input.h"
#include "xml/number_text.h"

using namespace Platform;

namespace Testing {
namespace {

constexpr int kMaxDepth = 3;
constexpr RECT kHome{0, 0, Dice::kExtent, Dice::kExtent};

// A window procedure has no way to report an exception that it has stopped, so they are counted as they are
// thrown. Only 64-bit code throws through the system; in the 32-bit build the count stays 0.
int exceptionsThrown = 0;

LONG CALLBACK CountException(EXCEPTION_POINTERS* exception) {
    constexpr DWORD kGccThrow = 0x20474343;
    exceptionsThrown += exception->ExceptionRecord->ExceptionCode == kGccThrow;
    return EXCEPTION_CONTINUE_SEARCH;
}

size_t CountOf(std::wstring_view text, std::wstring_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::wstring SerializeOf(IScenara5& control) {
    BSTR text = nullptr;
    EXPECT_EQ(control.get_Serialize(&text), S_OK);
    return std::wstring(TextOf(UniqueBstr(text).get()));
}

}  // namespace

HostileHost::HostileHost(unsigned seed) : dice_(seed) {
    [[maybe_unused]] static void* const kCounter = AddVectoredExceptionHandler(TRUE, CountException);
    SetCursorPos(0, 0);
    RestoreView();
    events_->handler = [this](const Event&) {
        EXPECT_EQ(FloatingPointUnit::Now(), kTrapping) << "in a handler";
        if (depth_ < kMaxDepth && dice_.OneIn(8)) Step();
    };
}

HostileHost::~HostileHost() {
    events_->Disconnect();
    Query<IOleObject>(control_.Get())->Close(OLECLOSE_NOSAVE);
    PumpMessages();
}

const char* HostileHost::Step() {
    static constexpr struct {
        int weight;
        const char* name;
        HRESULT (HostileHost::*run)();
        HRESULT fairRefusal = S_OK;
    } kActions[] = {
        {8, "move the mouse", &HostileHost::MoveMouse},
        {6, "press a button", &HostileHost::PressButton},
        {30, "drag", &HostileHost::Drag},
        {12, "edit text", &HostileHost::EditText},
        {4, "send another message", &HostileHost::SendOtherMessage},
        {5, "begin a shape", &HostileHost::BeginShape},
        {2, "begin a text", &HostileHost::BeginText},
        {4, "use a set of tracks", &HostileHost::UseTrackSet},
        {3, "run a command", &HostileHost::RunCommand, E_INVALIDARG},
        {4, "change the view", &HostileHost::ChangeView},
        {4, "restore the view", &HostileHost::RestoreView},
        {3, "change the format", &HostileHost::ChangeFormat},
        {2, "exchange pixels", &HostileHost::ExchangePixels},
        {9, "set a parameter", &HostileHost::SetParameter, DISP_E_TYPEMISMATCH},
        {2, "get a parameter", &HostileHost::GetParameter},
        {2, "act as the container", &HostileHost::ActAsContainer},
    };
    const auto* action = kActions;
    for (int roll = dice_.Below(100); roll >= action->weight; ++action) roll -= action->weight;

    const auto nested = ScopedValue(depth_, depth_ + 1);
    const auto ownCount = ScopedValue(exceptionsThrown, 0);
    const HRESULT result = (this->*action->run)();
    EXPECT_TRUE(SUCCEEDED(result) || result == action->fairRefusal)
        << action->name << ": " << std::hex << result;

    CheckSerialize();
    EXPECT_EQ(FloatingPointUnit::Now(), kTrapping) << action->name;
    events_->Take();
    site_->Take();
    return action->name;
}

void HostileHost::CheckSerialize() {
    const std::wstring text = SerializeOf(*control_.Get());
    if (text == std::exchange(lastSerialized_, text)) return;
    // A polyline without points is the one track that is written but not read.
    if (text.find(L"Points=\"\"") != text.npos) return;
    reader_->BeginTracks(MakeBstr(text).get());
    EXPECT_EQ(CountOf(SerializeOf(*reader_.Get()), L"<track "), CountOf(text, L"<track ")) << text;
}

HRESULT HostileHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    exceptionsThrown = 0;
    if (HWND window = WindowOf(control_.Get())) SendMessageW(window, message, wParam, lParam);
    EXPECT_EQ(exceptionsThrown, 0) << "message " << std::hex << message;
    return S_OK;
}

LPARAM HostileHost::Position() {
    const auto along = [&] {
        if (dice_.OneIn(30)) return dice_.OneOf({-1, SHRT_MIN, SHRT_MAX});
        return dice_.OneIn(4) ? dice_.Below(Dice::kExtent) : dice_.Below(13) * Dice::kExtent / 12;
    };
    const POINT position{along(), along()};
    return MAKELPARAM(position.x, position.y);
}

// Handles are small targets. Two numbers in a row of the tracks' text are often the position of one.
LPARAM HostileHost::AimedPosition() {
    std::wstring values = lastSerialized_;
    std::erase_if(values, [](wchar_t character) { return !std::wcschr(L"0123456789.- ", character); });
    const std::vector<double> numbers = XmlUtils::ParseNumberList(values);
    if (numbers.size() < 2 || dice_.OneIn(3)) return Position();

    const size_t index = dice_.Below(numbers.size() - 1);
    auto [x, y] = std::array{numbers[index], numbers[index + 1]};
    control_->TransformCoordToControl(&x, &y);
    return MAKELPARAM(SaturateToInt(x, SHRT_MAX), SaturateToInt(y, SHRT_MAX));
}

HRESULT HostileHost::MoveMouse() {
    return Send(WM_MOUSEMOVE, 0, Position());
}

HRESULT HostileHost::PressButton() {
    const UINT message = WM_LBUTTONDOWN + dice_.Below(WM_MBUTTONDBLCLK - WM_LBUTTONDOWN + 1);
    return Send(message, 0, Position());
}

HRESULT HostileHost::Drag() {
    std::optional<HeldKey> modifier;
    if (dice_.OneIn(6)) modifier.emplace(dice_.OneOf<WORD>({VK_CONTROL, VK_SHIFT}));
    const bool right = dice_.OneIn(5);
    Send(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 0, AimedPosition());
    for (int left = dice_.Below(3); left > 0; --left) MoveMouse();
    return Send(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, Position());
}

HRESULT HostileHost::EditText() {
    if (dice_.OneIn(3)) Send(WM_LBUTTONDBLCLK, 0, AimedPosition());
    if (dice_.OneIn(20)) PutOnClipboard(dice_.Text() + L'x');
    for (int left = dice_.Below(8); left > 0; --left) {
        std::optional<HeldKey> modifier;
        if (dice_.OneIn(2)) modifier.emplace(dice_.OneOf<WORD>({VK_CONTROL, VK_SHIFT}));
        const auto key =
            dice_.OneOf<WPARAM>({'A', 'C', 'V', 'X', VK_OEM_7, VK_SPACE, VK_RETURN, VK_BACK, VK_DELETE,
                                 VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_SHIFT, VK_ESCAPE});
        Send(WM_KEYDOWN, key);
        Send(WM_KEYUP, key);
    }
    return S_OK;
}

HRESULT HostileHost::SendOtherMessage() {
    const Canvas canvas(8, 8);
    switch (dice_.Below(5)) {
        case 0: return Send(WM_MOUSEWHEEL, MAKEWPARAM(0, dice_.OneOf({WHEEL_DELTA, -WHEEL_DELTA})));
        case 1: return Send(WM_PRINT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
        case 2: return Send(WM_SETCURSOR, 0, HTCLIENT);
        default:
            return Send(dice_.OneOf<UINT>({WM_PAINT, WM_KILLFOCUS, WM_MOUSELEAVE, WM_IME_ENDCOMPOSITION}), 0);
    }
}

HRESULT HostileHost::ActAsContainer() {
    const RECT place{0, 0, dice_.OneOf({0, 1, 2, 31, 150}), dice_.OneOf({0, 1, 2, 31, 150})};
    switch (dice_.Below(6)) {
        case 0: return Query<IOleObject>(control_.Get())->Close(OLECLOSE_NOSAVE);
        case 1:
            return Activate(control_.Get(), *site_.Get(), dice_.OneOf({OLEIVERB_UIACTIVATE, OLEIVERB_HIDE}));
        case 2: return OleDraw(control_.Get(), DVASPECT_CONTENT, Canvas(8, 8).DC(), &place);
        default: return Query<IOleInPlaceObject>(control_.Get())->SetObjectRects(&place, &place);
    }
}

// Without this, the run would spend most of its time on a control that shows nothing.
HRESULT HostileHost::RestoreView() {
    Activate(control_.Get(), *site_.Get());
    Query<IOleInPlaceObject>(control_.Get())->SetObjectRects(&kHome, &kHome);
    control_->SetAddParam(MakeBstr(L"BlockPaint").get(), Variant(false));
    control_->SetAddParam(MakeBstr(L"EndUpdate").get(), Variant());
    control_->SetAddParam(MakeBstr(L"SetImage").get(),
                          Variant(MakeFrame({kHome.right, kHome.bottom}, Numbered).Get()));
    control_->put_AutoRefresh(VARIANT_TRUE);
    return control_->ShrinkToFit();
}

}  // namespace Testing

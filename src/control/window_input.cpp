#include <algorithm>

#include "control/control.h"
#include "control/mouse_pointers.h"
#include "platform/input.h"
#include "tracking/text/text_track.h"

using Tracking::PointXY;

namespace {

struct MouseMessage {
    UINT message;
    DISPID event;
    LONG button;
};

constexpr MouseMessage kMouseMessages[] = {
    {WM_MOUSEMOVE, DISPID_MouseMove, 0},
    {WM_LBUTTONDOWN, DISPID_MouseDown, MouseButtons::kLeft},
    {WM_RBUTTONDOWN, DISPID_MouseDown, MouseButtons::kRight},
    {WM_MBUTTONDOWN, DISPID_MouseDown, MouseButtons::kMiddle},
    {WM_LBUTTONUP, DISPID_MouseUp, MouseButtons::kLeft},
    {WM_RBUTTONUP, DISPID_MouseUp, MouseButtons::kRight},
    {WM_MBUTTONUP, DISPID_MouseUp, MouseButtons::kMiddle},
    {WM_LBUTTONDBLCLK, DISPID_MouseDblClick, MouseButtons::kLeft},
    {WM_RBUTTONDBLCLK, DISPID_MouseDblClick, MouseButtons::kRight},
    {WM_MBUTTONDBLCLK, DISPID_MouseDblClick, MouseButtons::kMiddle},
};

void RequestMouseLeave(HWND window) {
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
    TrackMouseEvent(&request);
}

// What a text that is being edited asks of a dialog: every key but Tab and those with Alt. Some dialogs ask
// without showing the message, while they handle it.
LRESULT DialogCodeWhileEditing(const MSG* asked) {
    const bool isTab = asked ? asked->wParam == VK_TAB : GetKeyState(VK_TAB) < 0;
    const bool isSystemKey = asked && asked->message >= WM_SYSKEYDOWN && asked->message <= WM_SYSDEADCHAR;
    return isTab || isSystemKey ? 0 : DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

}  // namespace

std::optional<LRESULT> Scenara5::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const CallScope scope(*this);
    std::optional<LRESULT> result;
    switch (message) {
        case WM_PAINT: OnPaint(); return 1;
        case WM_ERASEBKGND: return 0;
        case WM_PRINT: DrawToDC(reinterpret_cast<HDC>(wParam)); return std::nullopt;
        case WM_DESTROY:
        case WM_NCDESTROY: viewManager_.SetWindow(nullptr); break;
        case WM_TIMER: viewManager_.ResetFastWindowIfNeeded(); break;
        case WM_SETCURSOR:
            if (OnSetCursor()) result = 0;
            break;
        case WM_MOUSEMOVE: RequestMouseLeave(Window()); break;
        case WM_LBUTTONDBLCLK: SetFocus(Window()); break;
        case WM_MOUSEWHEEL:
            SetFocus(Window());
            // There is no wheel event: hosts know this MouseMove by its Button, and read the raw values.
            Events().Raise(DISPID_MouseMove, WM_MOUSEWHEEL, -1,
                           static_cast<double>(static_cast<DWORD>(wParam)),
                           static_cast<double>(GET_WHEEL_DELTA_WPARAM(wParam)));
            break;
        case WM_GETDLGCODE:
            if (IsEditingText()) result = DialogCodeWhileEditing(reinterpret_cast<const MSG*>(lParam));
            break;
        case WM_KEYDOWN:
        case WM_IME_ENDCOMPOSITION:
            // Tracks learn of the window only now, as they can be older than it is.
            if (auto* text = Tracking::AsTextTrack(currentTrack_.get())) text->SetWindow(Window());
            trackManager_.SetTextTracksWindow(Window());
            break;
        default: break;
    }

    // The host hears of the mouse first, and only then of what it does to a track.
    OnMouseMessage(message);
    if (currentTrack_) {
        currentTrack_->OnMessage(message, wParam, lParam);
    } else {
        trackManager_.OnMessage(message, wParam, lParam);
    }
    return result;
}

void Scenara5::OnMouseMessage(UINT message) {
    const auto* mouse = std::ranges::find(kMouseMessages, message, &MouseMessage::message);
    if (mouse == std::end(kMouseMessages)) return;

    auto [button, shift, inImage] = GetMouseState();
    if (button == 0 || mouse->event == DISPID_MouseUp)
        button = mouse->button ? mouse->button : mouseButtons_.Held();
    const PointXY position = Scale().ToHost(inImage);

    if (mouse->event == DISPID_MouseDown) SetCapture(Window());
    if (mouse->event == DISPID_MouseUp) ReleaseCapture();
    Events().Raise(mouse->event, button, shift, position.x, position.y);
}

bool Scenara5::OnSetCursor() {
    LONG code = mousePointer_;
    if (code == kPointerOfTrack) {
        const POINT position = CursorInClient();
        code = PointerCodeOf(
            (currentTrack_ ? currentTrack_->GetCursor(position) : trackManager_.GetCursor(position)).kind);
    }
    HCURSOR cursor = LoadPointer(code);
    if (cursor) SetCursor(cursor);
    return cursor != nullptr;
}

bool Scenara5::IsEditingText() const {
    return currentTrack_ ? Tracking::IsEditedText(currentTrack_.get()) : trackManager_.IsEditingText();
}

POINT Scenara5::CursorInClient() const {
    POINT position{};
    GetCursorPos(&position);
    ScreenToClient(Window(), &position);
    return position;
}

// A captured mouse counts as stopping at the window's edges.
MouseState Scenara5::GetMouseState() {
    const SIZE size = WindowSize();
    const POINT cursor = CursorInClient();
    const Tracking::ViewMapping mapping{{0, 0, std::max(size.cx, 2L), std::max(size.cy, 2L)},
                                        GetViewImageRect()};
    const PointXY position{mapping.ScreenToWorldX(std::clamp(cursor.x, 0L, size.cx)),
                           mapping.ScreenToWorldY(std::clamp(cursor.y, 0L, size.cy))};
    return {mouseButtons_.TakeChanged(), Platform::KeyModifiers(), position};
}

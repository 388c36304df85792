/*
 * Runs the registered control in a real ATL container and drives it through the system's own mouse
 * input. The constructor creates the container, fetches the control from it and subscribes the
 * recorder; the input methods move the real cursor or send button and wheel events, then pump
 * messages so that the control has handled them on return. The cursor and the input clock are
 * shared by the whole program, so two hosts cannot be driven independently.
 */
#include "support/host.h"

#include <ocidl.h>

#include <stdexcept>

#include "platform/error.h"

using namespace Platform;

namespace Testing {
namespace {

constexpr POINT kScreenPosition{0, 40};

template <typename Function>
Function* AtlFunction(const char* name) {
    static const HMODULE kAtl = LoadLibraryW(L"atl.dll");
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(kAtl, name)));
}

// Presses are told apart from double clicks by their time stamps, so the tests keep a clock of their own.
DWORD inputClock = 1;

void SendMouse(DWORD flags, int data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    // A time of 0 would make the system fill in its own, so the clock starts at 1.
    input.mi.time = inputClock;
    SendInput(1, &input, sizeof input);
    PumpMessages();
}

// The table follows the order of Host::Button.
DWORD DownFlag(Host::Button button) {
    constexpr DWORD kFlags[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
    return kFlags[static_cast<int>(button)];
}

}  // namespace

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

Host::Host(SIZE size) {
    AtlFunction<BOOL WINAPI()>("AtlAxWinInit")();
    // Parks the cursor above the container, which starts at y = 40.
    SetCursorPos(0, 0);
    container_.reset(CreateWindowExW(0, L"AtlAxWin", L"Orbelle5.Scenara5", WS_POPUP | WS_VISIBLE,
                                     kScreenPosition.x, kScreenPosition.y, size.cx, size.cy, nullptr, nullptr,
                                     nullptr, nullptr));
    ComPtr<IUnknown> object;
    AtlFunction<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl")(container_.get(), &object);
    control_ = Query<IScenara5>(object.Get());
    if (!control_) throw std::runtime_error("Orbelle5.Scenara5 is not registered");
    SetForegroundWindow(container_.get());
    PumpMessages();
    events_ = EventRecorder::ConnectedTo(control_.Get());
}

Host::~Host() {
    // Goes first, so that no handler runs while the control is torn down.
    events_->Disconnect();
    container_.reset();
    PumpMessages();
}

HWND Host::Window() const {
    HWND window = nullptr;
    Query<IOleWindow>(control_.Get())->GetWindow(&window);
    return window;
}

void Host::Show(IPixelFrame* frame) {
    RECT client;
    GetClientRect(Window(), &client);
    control_->put_formatWindowStyle(0);
    control_->put_viewZoom(1);
    control_->put_viewCenterX(client.right / 2.0);
    control_->put_viewCenterY(client.bottom / 2.0);
    ThrowIfFailed(control_->SetMediaData(frame));
    // Drops the events that the set-up itself caused.
    Events().Take();
}

void Host::ShowBlank(Rgb color) {
    RECT client;
    GetClientRect(Window(), &client);
    Show(MakeFrame({client.right, client.bottom}, Solid(color)).Get());
}

void Host::Resize(SIZE size) {
    SetWindowPos(container_.get(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
}

HRESULT Host::BeginTracks(std::wstring_view xml) const {
    return control_->BeginTracks(MakeBstr(xml).get());
}

std::wstring Host::Serialize() const {
    BSTR text = nullptr;
    ThrowIfFailed(control_->get_Serialize(&text));
    // The text is copied before the temporary UniqueBstr frees it at the end of the statement.
    return std::wstring(TextOf(UniqueBstr(text).get()));
}

Variant Host::GetParam(std::wstring_view name) const {
    Variant value;
    ThrowIfFailed(control_->GetAddParam(MakeBstr(name).get(), &value));
    return value;
}

void Host::Move(POINT to) const {
    ClientToScreen(container_.get(), &to);
    POINT now;
    GetCursorPos(&now);
    if (now.x == to.x && now.y == to.y) return;
    SetCursorPos(to.x, to.y);
    PumpMessages();
}

void Host::Press(POINT at, Button button) const {
    Move(at);
    // With a double-click time of 500 ms the clock moves on by 1000, so this press cannot pair
    // with the one before.
    inputClock += 2 * GetDoubleClickTime();
    SendMouse(DownFlag(button));
}

void Host::Release(Button button) const {
    // In the Windows flags each button's up bit is twice its down bit, as 4 and 2 for the left
    // one.
    SendMouse(DownFlag(button) << 1);
}

void Host::Click(POINT at, Button button) const {
    Press(at, button);
    Release(button);
}

void Host::DoubleClick(POINT at) const {
    Click(at);
    // Skips Press to keep the clock still, so both presses bear the same time and count as a
    // double click.
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Release();
}

void Host::Drag(std::initializer_list<POINT> path, Button button) const {
    // The path needs at least one point; the loop's first Move finds the cursor there already and
    // returns.
    Press(*path.begin(), button);
    for (const POINT position : path) Move(position);
    Release(button);
}

void Host::Wheel(int delta) const {
    SetFocus(Window());
    SendMouse(MOUSEEVENTF_WHEEL, delta);
}

Host::Position Host::ImageAt(POINT at) const {
    RECT client;
    GetClientRect(Window(), &client);
    double zoom = 0;
    Position center{};
    control_->get_viewZoom(&zoom);
    control_->get_viewCenterX(&center.x);
    control_->get_viewCenterY(&center.y);
    // At size 400, zoom 2 and centre 100, pixel 0 gives 100 - 0.5 * 401 / 2 = -0.25.
    const auto along = [&](double pixel, double size) { return (pixel / size - 0.5) * (size + 1) / zoom; };
    return {center.x + along(at.x, client.right), center.y + along(at.y, client.bottom)};
}

Canvas Host::Screenshot() const {
    RECT client;
    GetClientRect(Window(), &client);
    Canvas canvas(client.right, client.bottom);
    BitBlt(canvas.DC(), 0, 0, client.right, client.bottom, GetWindowClientDC(Window()).get(), 0, 0, SRCCOPY);
    return canvas;
}

}  // namespace Testing

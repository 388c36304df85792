#include "platform/child_window.h"

#include "platform/com/module.h"
#include "platform/error.h"

namespace Platform {

ChildWindow::~ChildWindow() {
    if (!window_) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void ChildWindow::Create(HWND parent, const RECT& position) {
    static const WindowClass kClass([] {
        WNDCLASSW description{};
        description.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        description.lpfnWndProc = Procedure;
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        description.lpszClassName = L"Orbelle5.Control";
        return description;
    }());
    if (!CreateWindowExW(0, kClass.Name(), nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                         position.left, position.top, position.right - position.left,
                         position.bottom - position.top, parent, nullptr, ModuleHandle(), this)) {
        throw ComError(E_FAIL);
    }
}

void ChildWindow::Destroy() {
    if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK ChildWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<ChildWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);

    const ComPtr<IUnknown> keepAlive(&self->owner_);
    if (message == WM_NCDESTROY) {
        self->window_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    std::optional<LRESULT> result;
    Guard([&] { result = self->handler_.HandleMessage(message, wParam, lParam); });
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

WindowClass::WindowClass(WNDCLASSW description) : name_(description.lpszClassName) {
    description.hInstance = ModuleHandle();
    RegisterClassW(&description);
}

WindowClass::~WindowClass() {
    UnregisterClassW(name_, ModuleHandle());
}

}  // namespace Platform

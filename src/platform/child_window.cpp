#include "platform/child_window.h"

#include "platform/com/module.h"
#include "platform/error.h"

namespace Platform {
namespace {

// Where the window keeps its ChildWindow. Not GWLP_USERDATA, which hosts feel free to write.
constexpr int kSelfSlot = 0;

}  // namespace

ChildWindow::~ChildWindow() {
    Disconnect();
    Destroy();
}

void ChildWindow::Create(HWND parent, const RECT& position) {
    WNDCLASSW description{};
    description.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    description.lpfnWndProc = Procedure;
    description.cbWndExtra = sizeof(LONG_PTR);
    description.hInstance = ModuleHandle();
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    description.lpszClassName = L"Orbelle5.Control";
    // The class stays registered, as the library stays loaded.
    [[maybe_unused]] static const ATOM kClass = RegisterClassW(&description);

    if (!CreateWindowExW(0, description.lpszClassName, nullptr,
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, position.left,
                         position.top, position.right - position.left, position.bottom - position.top, parent,
                         nullptr, ModuleHandle(), this)) {
        throw ComError(E_FAIL);
    }
}

void ChildWindow::Destroy() {
    if (window_) DestroyWindow(window_);
}

void ChildWindow::Disconnect() {
    if (window_) SetWindowLongPtrW(window_, kSelfSlot, 0);
}

LRESULT CALLBACK ChildWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<ChildWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, kSelfSlot, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(window, kSelfSlot));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);

    const ComPtr<IUnknown> keepAlive(&self->owner_);
    if (message == WM_NCDESTROY) {
        self->window_ = nullptr;
        SetWindowLongPtrW(window, kSelfSlot, 0);
    }
    std::optional<LRESULT> result;
    Guard([&] { result = self->handler_.HandleMessage(message, wParam, lParam); });
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace Platform

#pragma once

#include <windows.h>

#include <optional>

#include "platform/com_values.h"

namespace Platform {

// The window of a COM object. The host may destroy it at any time, along with its parent.
class ChildWindow {
public:
    class Handler {
    public:
        // Nothing means that the default procedure is to go on.
        virtual std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    protected:
        ~Handler() = default;
    };

    // The window procedure holds a reference to `owner` while it runs.
    ChildWindow(Handler& handler, IUnknown& owner) : handler_(handler), owner_(owner) {}
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;
    ~ChildWindow();

    HWND Handle() const { return window_; }

    void Create(HWND parent, const RECT& position);
    void Destroy();

    // From now on the handler hears nothing. An owner calls this before it starts to come apart.
    void Disconnect();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler& handler_;
    IUnknown& owner_;
    HWND window_ = nullptr;
};

}  // namespace Platform

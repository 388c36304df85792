#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/scope_exit.h"

namespace Platform {

template <auto Close>
struct HandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

// Owns a handle that `Close` frees.
template <typename Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniquePen = Unique<HPEN, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
using UniqueMemoryDC = Unique<HDC, DeleteDC>;
using UniqueWindow = Unique<HWND, DestroyWindow>;
using UniqueKernelHandle = Unique<HANDLE, CloseHandle>;

struct WindowDCCloser {
    HWND window;
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
using WindowDC = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDCCloser>;

// The device context of a window's client area, or of the screen for a null window.
inline WindowDC GetWindowClientDC(HWND window) {
    return WindowDC(GetDC(window), {window});
}

// Selects an object into a device context until the returned guard goes.
inline auto Select(HDC dc, HGDIOBJ object) {
    return ScopeExit([dc, previous = SelectObject(dc, object)] { SelectObject(dc, previous); });
}

}  // namespace Platform

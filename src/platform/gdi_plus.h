#pragma once

// The one way in to GDI+: its header needs the COM declarations before it.

#include <windows.h>

#include <objidl.h>

// clang-format off
#include <gdiplus.h>
// clang-format on

namespace Platform {

// Keeps GDI+ running. Start-ups are counted, so any number of these can nest.
class CGdiPlusInit {
public:
    CGdiPlusInit() {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    }
    CGdiPlusInit(const CGdiPlusInit&) = delete;
    CGdiPlusInit& operator=(const CGdiPlusInit&) = delete;
    ~CGdiPlusInit() { Gdiplus::GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

}  // namespace Platform

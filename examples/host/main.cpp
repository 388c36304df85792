// The smallest real host: a window, the control in it, a frame and a track.
//
//     example_host [--screenshot out.png] [picture [tracks.xml]]
//
// The picture "-" is one that it paints.
// With --screenshot it drags with the mouse, saves the window's picture and ends. Without tracks.xml the drag
// starts on a corner of the rectangle that it begins.

#include <windows.h>

#include <commctrl.h>
#include <pixel_frame.h>
#include <scenara5.h>
#include <wrl/client.h>

// clang-format off
#include <gdiplus.h>
// clang-format on

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "check.h"
#include "event_printer.h"
#include "pictures.h"

using Microsoft::WRL::ComPtr;

namespace {

template <typename Function>
Function* FunctionOf(HMODULE library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Windows ships a container, AtlAxWin, that creates the control named by the window's text.
HWND CreateContainer(ComPtr<IScenara5>& control) {
    HMODULE atl = LoadLibraryW(L"atl.dll");
    if (!atl || !FunctionOf<BOOL WINAPI()>(atl, "AtlAxWinInit")()) return nullptr;
    HWND window = CreateWindowExW(0, L"AtlAxWin", L"Orbelle5.Scenara5", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                  40, 1000, 620, nullptr, nullptr, nullptr, nullptr);
    ComPtr<IUnknown> object;
    if (window) FunctionOf<HRESULT WINAPI(HWND, IUnknown**)>(atl, "AtlAxGetControl")(window, &object);
    if (object) object.As(&control);
    return window;
}

void ShowFrame(IScenara5& control, const ComPtr<IPixelFrame>& frame) {
    control.SetMediaData(frame.Get());
    control.ShrinkToFit();
}

// The control keeps its zoom through a resize, which could leave handles out of reach.
LRESULT CALLBACK FitAfterResize(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                DWORD_PTR control) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SIZE) reinterpret_cast<IScenara5*>(control)->ShrinkToFit();
    return result;
}

void LoadTracks(IScenara5& control, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string utf8{std::istreambuf_iterator<char>(file), {}};
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.erase(0, 3);
    std::wstring text(utf8.size() + 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text.data(), static_cast<int>(text.size()));

    BSTR xml = SysAllocString(text.c_str());
    const HRESULT result = control.BeginTracks(xml);
    SysFreeString(xml);
    Check(result == S_OK,
          "no track was read: the file is damaged or cut short, holds no known track, or has something "
          "before its <track> or <trackcompound>");
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Drags with the real mouse, from a point of the image 90 pixels to the right and 60 down.
void Drag(IScenara5& control, HWND window, double x, double y) {
    control.TransformCoordToControl(&x, &y);
    POINT from{static_cast<LONG>(x), static_cast<LONG>(y)};
    ClientToScreen(window, &from);
    for (int step = 0; step <= 3; ++step) {
        SetCursorPos(from.x + 30 * step, from.y + 20 * step);
        PumpMessages();
        if (step == 0) mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        if (step == 3) mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        PumpMessages();
    }
}

void Run(std::span<wchar_t*> arguments) {
    const wchar_t* screenshot = nullptr;
    if (arguments.size() >= 2 && arguments[0] == std::wstring_view(L"--screenshot")) {
        screenshot = arguments[1];
        arguments = arguments.subspan(2);
    }
    const bool paintsItsOwn = arguments.empty() || arguments[0] == std::wstring_view(L"-");
    const ComPtr<IPixelFrame> frame = paintsItsOwn ? PaintFrame() : LoadFrame(arguments[0]);
    LONG width = 0;
    LONG height = 0;
    frame->get_Width(&width);
    frame->get_Height(&height);

    ComPtr<IScenara5> control;
    HWND window = CreateContainer(control);
    Check(window, "atl.dll gave no container");
    Check(control, "scenara5.dll is not registered");
    const EventPrinter printer(*control.Get());
    ShowFrame(*control.Get(), frame);
    SetWindowSubclass(window, FitAfterResize, 0, reinterpret_cast<DWORD_PTR>(control.Get()));
    control->put_formatBackColor1(RGB(43, 45, 48));
    if (arguments.size() > 1) {
        LoadTracks(*control.Get(), arguments[1]);
    } else {
        control->put_trackColorScheme(2);
        control->BeginTrackRectangle(width * 0.35, height * 0.25, width * 0.55, height * 0.55);
    }

    if (screenshot) {
        Drag(*control.Get(), window, width * 0.55, height * 0.55);
        SaveScreenshot(window, screenshot);
        DestroyWindow(window);
    }
    for (PumpMessages(); IsWindow(window); PumpMessages()) WaitMessage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    OleInitialize(nullptr);
    ULONG_PTR gdiPlus = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&gdiPlus, &input, nullptr);

    int status = 0;
    try {
        Run(std::span(argv, argc).subspan(1));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "example_host: %s\n", error.what());
        status = 1;
    }
    Gdiplus::GdiplusShutdown(gdiPlus);
    OleUninitialize();
    return status;
}

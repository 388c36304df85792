/*
 * Tests a mode in which a render thread draws the control's image with Direct3D: what it shows,
 * how it starts and stops, and how it gets over a lost device. Most tests change the image, view
 * or window on their own thread and then poll until a screenshot shows the expected colour. To
 * simulate loss, entries in the devices' shared method table are replaced, with a few atomics to
 * steer them and report back. The mode has to be switched off before that table is restored, or
 * the render thread would go on with the real calls.
 */
#include <atomic>
#include <cmath>

#include "rendering/view/fast_window/scene.h"
#include "support/host.h"
#include "support/imports.h"

namespace Testing {
namespace {

constexpr Rgb kBack = 0x204060;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;

// The render thread takes its own time, so the tests wait for what it should come to.
bool Eventually(const std::function<bool()>& holds) {
    constexpr DWORD kPatienceMs = 60'000;
    // The unsigned difference stays right even when GetTickCount wraps round to 0. The full minute
    // is spent only when a test fails.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(10)) {
        // The window belongs to this thread, so its messages would wait unhandled if the loop
        // merely slept.
        PumpMessages();
        if (holds()) return true;
    }
    return false;
}

// With AutoRefresh off, nothing but the render thread draws.
class FastWindow : public testing::Test {
protected:
    FastWindow() {
        host.SetParam(L"CustomizeScheme", 1);
        // RGB() has red in its low byte and Rgb has it in the high one; this is the same colour as
        // kBack.
        host->put_formatBackColor1(RGB(0x20, 0x40, 0x60));
        host.ShowBlank();
        host->put_AutoRefresh(VARIANT_FALSE);
    }

    void Enable() const {
        // Passing 2 reads back as 1. If the ASSERT fails it leaves only this function, and the
        // calling test goes on.
        host.SetParam(L"EnableFastWindow", 2);
        ASSERT_EQ(host.GetParam(L"EnableFastWindow").lVal, 1);
    }

    void Upload(SIZE size, const Picture& picture) const {
        host->SetMediaData(MakeFrame(size, picture).Get());
    }

    bool Shows(POINT at, Rgb color) const {
        return Eventually([&] { return host.Screenshot().At(at.x, at.y) == color; });
    }

    Host host{{320, 300}};
};

TEST_F(FastWindow, TheTilesJoinUpToTheImage) {
    // Blocks of 8 x 8, whose insides no filter changes; the top row of them is transparent.
    const auto blocks = [](int x, int y) { return y < 8 ? 0 : Numbered(x / 8 * 5, y / 8 * 5); };
    Upload({296, 280}, blocks);
    Enable();
    ASSERT_TRUE(Shows({310, 290}, kBack));

    const Canvas shown = host.Screenshot();
    shown.Save(L"fast_window");
    // The points crowd round 256 in both directions to catch a seam or shift there, while 292 and
    // 276 fall in the last blocks of the image. y starts at 12 because the blocks above are
    // transparent.
    for (const int x : {4, 252, 255, 256, 260, 292}) {
        for (const int y : {12, 252, 255, 256, 260, 276}) {
            EXPECT_EQ(shown.At(x, y), blocks(x, y) & 0xFFFFFF) << x << ' ' << y;
        }
    }
    // Where the image is transparent, grey or white shows depending on the position, not kBack.
    EXPECT_EQ(shown.At(8, 4), 0xCCCCCCu);
    EXPECT_EQ(shown.At(24, 4), 0xFFFFFFu);
}

TEST_F(FastWindow, FollowsZoomFitResizeAndImage) {
    Enable();
    Upload({20, 20}, Solid(kRed));
    EXPECT_TRUE(Shows({30, 30}, kBack));
    host->put_viewCenterX(10);
    host->put_viewCenterY(10);
    host->put_viewZoom(4);
    // At zoom 4 the image is 80 wide about x = 160 and ends at 200. Unzoomed it would end at 170,
    // and x = 197 would show kBack.
    EXPECT_TRUE(Shows({160 + 37, 150}, kRed));

    host->ZoomToFit();
    EXPECT_TRUE(Shows({160, 10}, kRed));
    host.Resize({500, 400});
    host->Refresh();
    Upload({20, 20}, Solid(kGreen));
    // The new fit is 400 / 20 = 20 times, so the image spans x from 50 to 450. At the earlier 15
    // times it would end at 400 and miss this point.
    EXPECT_TRUE(Shows({430, 380}, kGreen));

    host.SetParam(L"SetImageNULL", 0);
    EXPECT_TRUE(Shows({250, 200}, kBack));
}

TEST_F(FastWindow, PresentsDirectlyIntoAWindowOfItsOwn) {
    // SetParent returns the former parent, which is needed to put the window back at the end.
    const HWND container = SetParent(host.Window(), nullptr);
    SetWindowPos(host.Window(), HWND_TOP, 400, 40, 0, 0, SWP_NOSIZE);
    Upload({20, 20}, Solid(kRed));
    Enable();
    EXPECT_TRUE(Eventually([] {
        // Reads the screen itself, not the window. With the window at (400, 40), the first point
        // is image pixel (10, 10) and the second lies beyond the 20 x 20 image.
        const auto screen = Platform::GetWindowClientDC(nullptr);
        return GetPixel(screen.get(), 410, 50) == RGB(255, 0, 0) &&
               GetPixel(screen.get(), 430, 70) == RGB(0x20, 0x40, 0x60);
    }));
    host.SetParam(L"EnableFastWindow", 0);
    SetParent(host.Window(), container);
}

TEST_F(FastWindow, ShowsInAFormThatWasHiddenWhenItStarted) {
    ShowWindow(GetParent(host.Window()), SW_HIDE);
    Enable();
    ShowWindow(GetParent(host.Window()), SW_SHOW);
    // The second colour shows that later images arrive too, not just the first one after the form
    // appears.
    for (const Rgb color : {kRed, kGreen}) {
        Upload({20, 20}, Solid(color));
        EXPECT_TRUE(Shows({9, 9}, color));
    }
}

TEST_F(FastWindow, GivesTheWindowBackWhenItOrTheSchemeIsSwitchedOff) {
    for (const wchar_t* name : {L"EnableFastWindow", L"CustomizeScheme"}) {
        Enable();
        Upload({320, 300}, Solid(kRed));
        ASSERT_TRUE(Shows({9, 9}, kRed));
        host.SetParam(name, 0);
        Upload({320, 300}, Numbered);
        host->Refresh();
        // Gives a render thread that is wrongly still running the time to draw over the image.
        Sleep(50);
        EXPECT_EQ(host.Screenshot().At(9, 9), Numbered(9, 9) & 0xFFFFFF);
    }
    host.SetParam(L"CustomizeScheme", 1);
    host->Refresh();
    // Switching the scheme off stopped the drawing but did not clear the setting.
    EXPECT_EQ(host.GetParam(L"EnableFastWindow").lVal, 1);
}

TEST_F(FastWindow, LeavesTheHostsFloatingPointPrecisionAlone) {
    Enable();
    const volatile long double tiny = 0x1p-40;  // long double is worked out by the x87 unit
    // In single precision the sum would round to exactly 1, and Direct3D 9 switches its thread to
    // that unless told to preserve the mode. volatile keeps the compiler from working the sum out
    // beforehand.
    EXPECT_GT(1 + tiny, 1);
}

// While it lives, every Direct3D device in the process is in `state`, and is lost as it would be on Windows:
// drawing succeeds and does nothing. Only Present tells, and TestCooperativeLevel on the device's own thread.
class LosableDevices {
public:
    // A COM object starts with a pointer to its method table, and devices of one class share that
    // table. Changing it through the device opened here therefore reaches the control's devices as
    // well.
    explicit LosableDevices(HWND window)
        : any_(ImageRendering::Direct3DDevice::Open(window)),
          table_(*reinterpret_cast<void***>(any_->operator->())) {
        DWORD protection;
        // The table may lie in write-protected memory. VirtualProtect fails without a place for
        // the old protection, though the value is not used.
        VirtualProtect(table_, sizeof real_, PAGE_EXECUTE_READWRITE, &protection);
        // Saved before the first replacement, because CallReal and the destructor need the real
        // entries.
        std::copy_n(table_, real_.size(), real_.begin());
        table_[kTestCooperativeLevel] = reinterpret_cast<void*>(TestCooperativeLevel);
        table_[kReset] = reinterpret_cast<void*>(Reset);
        table_[kPresent] = reinterpret_cast<void*>(Present);
        table_[kClear] = reinterpret_cast<void*>(Clear);
        table_[kDrawPrimitiveUP] = reinterpret_cast<void*>(DrawPrimitiveUP);
        state = D3D_OK;
        lostFrames = 0;
        lastTarget = nullptr;
    }
    ~LosableDevices() { std::ranges::copy(real_, table_); }

    // Static because the replacements are plain functions with no LosableDevices object to refer
    // to, so only one may live at a time. Atomic because the render thread uses them as well.
    static inline std::atomic<HRESULT> state;
    static inline std::atomic<int> lostFrames;
    static inline std::atomic<HWND> lastTarget;

private:
    // Positions in the IDirect3DDevice9 table, where the three IUnknown methods take 0 to 2.
    // kPresent is 17, and kSlotCount is 84, just enough to save everything up to the last entry
    // replaced.
    enum Slot {
        kTestCooperativeLevel = 3,
        kReset = 16,
        kPresent,
        kClear = 43,
        kDrawPrimitiveUP = 83,
        kSlotCount
    };

    template <typename... Arguments>
    static HRESULT CallReal(Slot slot, Arguments... arguments) {
        // The function type is built from the arguments, so each has to be passed with the very
        // type the real method takes, the device coming first as its this pointer.
        return reinterpret_cast<HRESULT(WINAPI*)(Arguments...)>(real_[slot])(arguments...);
    }

    static HRESULT WINAPI TestCooperativeLevel(void*) {
        return GetCurrentThreadId() == kOwnThread ? state.load() : D3DERR_INVALIDCALL;
    }

    static HRESULT WINAPI Reset(void* device, void* parameters) {
        // A reset works only once the state has moved on from lost. As state is shared, one reset
        // brings back all devices.
        if (state == D3DERR_DEVICELOST) return D3DERR_DEVICELOST;
        state = D3D_OK;
        return CallReal(kReset, device, parameters);
    }

    // Never the real one, which Wine cannot be trusted with in a child window.
    static HRESULT WINAPI Present(void*, void*, void*, HWND target, void*) {
        lastTarget = target;
        // Both kinds of loss look alike here, so the caller has to ask TestCooperativeLevel
        // whether a reset is possible yet.
        return state == D3D_OK ? D3D_OK : D3DERR_DEVICELOST;
    }

    static HRESULT WINAPI Clear(void* device, DWORD count, void* rects, DWORD flags, DWORD color, float z,
                                DWORD stencil) {
        if (state == D3D_OK) return CallReal(kClear, device, count, rects, flags, color, z, stencil);
        // Lets a test wait until drawing has really met the loss.
        ++lostFrames;
        return D3D_OK;
    }

    static HRESULT WINAPI DrawPrimitiveUP(void* device, DWORD type, UINT count, void* vertices, UINT stride) {
        return state == D3D_OK ? CallReal(kDrawPrimitiveUP, device, type, count, vertices, stride) : D3D_OK;
    }

    static inline const DWORD kOwnThread = GetCurrentThreadId();
    static inline std::array<void*, kSlotCount> real_;
    const std::unique_ptr<ImageRendering::Direct3DDevice> any_;
    void** const table_;
};

TEST_F(FastWindow, ALostDeviceIsResetAsSoonAsItCanBe) {
    const LosableDevices devices(host.Window());
    Enable();

    LosableDevices::state = D3DERR_DEVICELOST;
    EXPECT_TRUE(Eventually([] { return LosableDevices::lostFrames > 0; }));
    // Handed over while the device is lost, so the image has to survive until after the reset.
    Upload({20, 20}, Solid(kGreen));
    LosableDevices::state = D3DERR_DEVICENOTRESET;
    EXPECT_TRUE(Shows({9, 9}, kGreen));
    EXPECT_EQ(host.Screenshot().At(30, 30), kBack) << "the tile's empty part is blended away, as before";

    LosableDevices::state = D3DERR_DEVICENOTRESET;
    // Centre 60 puts the 20 wide image at x from 100 to 120, where no green was before.
    host->put_viewCenterX(60);
    EXPECT_TRUE(Shows({109, 9}, kGreen)) << "with neither a new image nor a paint to prompt it";
    host.SetParam(L"EnableFastWindow", 0);
}

// As on a system where Direct3D does a child window no harm: any pixel that is in view can be read.
COLORREF WINAPI ReadAnyVisiblePixel(HDC dc, int x, int y) {
    POINT at{x, y};
    RECT form;
    const HWND window = WindowFromDC(dc);
    ClientToScreen(window, &at);
    GetWindowRect(GetAncestor(window, GA_ROOT), &form);
    // 0 is simply a valid colour. CLR_INVALID is what GetPixel returns for a pixel that cannot be
    // read.
    return IsWindowVisible(window) && PtInRect(&form, at) ? 0 : CLR_INVALID;
}

TEST_F(FastWindow, PresentsDirectlyWhereThatWorksThoughTheFormWasHiddenAndIsScrolled) {
    const LosableDevices devices(host.Window());
    void* getPixel = reinterpret_cast<void*>(ReadAnyVisiblePixel);
    // Run once to install the function and again on leaving the scope to undo that, so getPixel is
    // captured by reference to carry the replaced one in between.
    const auto swap = [&] { SwapImport(GetModuleHandleW(L"scenara5.dll"), "GetPixel", getPixel); };
    swap();
    const Platform::ScopeExit restore(swap);

    ShowWindow(GetParent(host.Window()), SW_HIDE);
    // Only the last 120 x 100 pixels of the 320 x 300 window stay in view, so its corner at (0, 0)
    // cannot be read.
    SetWindowPos(host.Window(), nullptr, -200, -200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Enable();
    ShowWindow(GetParent(host.Window()), SW_SHOW);
    EXPECT_TRUE(Eventually([&] { return LosableDevices::lastTarget == host.Window(); }));

    LosableDevices::state = D3DERR_DEVICENOTRESET;
    // During the wait only the replaced Reset sets state to D3D_OK, so this proves that one was
    // made.
    EXPECT_TRUE(Eventually([] { return LosableDevices::state == D3D_OK; })) << "a loss is noticed here too";
    host.SetParam(L"EnableFastWindow", 0);
}

TEST(FastWindowLife, ComesAndGoesWhileItsThreadRenders) {
    for (int round = 0; round < 4; ++round) {
        Host host({100, 80});
        host.SetParam(L"CustomizeScheme", 1);
        for (int step = 0; step < 6; ++step) {
            host.SetParam(L"EnableFastWindow", step == 2 ? 0 : 1);
            host->SetMediaData(MakeFrame({600 - 100 * step, 1 + 90 * step}, Numbered).Get());
            // Zooms far out of range, zero and NaN must not upset the thread. The window is also 0
            // wide in every even step, and step 2 switches the mode off until step 3.
            host->put_viewZoom(std::array{1e300, 0.0, 2.0, double{NAN}, 1e-300, 0.5}[step]);
            host.Resize({step % 2 * 70 * step, 100 + 30 * step});
            PumpMessages();
            // Longer pauses in later rounds let the thread get further before the next change.
            Sleep(round * 5);
        }
        EXPECT_EQ(host.GetParam(L"EnableFastWindow").lVal, 1);
        // Odd rounds destroy the host with the mode still on; even ones close the control first.
        if (round % 2) continue;

        Platform::Query<IOleObject>(host.Control())->Close(OLECLOSE_NOSAVE);
        host.SetParam(L"EnableFastWindow", 1);
        EXPECT_EQ(host.GetParam(L"EnableFastWindow").lVal, 0) << "without a window";
    }
}

TEST(FastWindowZoom, GlidesByElapsedTimeWithoutOvershooting) {
    using ImageRendering::ZoomTowards;
    // Time 0.1 covers half the way in either direction. A long time stops at the target, a tiny
    // gap closes exactly, and NaN goes straight to the target instead of spreading.
    EXPECT_EQ(ZoomTowards(1, 2, 0.1), 1.5);
    EXPECT_EQ(ZoomTowards(2, 1, 0.1), 1.5);
    EXPECT_EQ(ZoomTowards(1, 2, 3), 2);
    EXPECT_EQ(ZoomTowards(1.998, 2, 0.001), 2);
    EXPECT_EQ(ZoomTowards(NAN, 2, 0.001), 2);
}

}  // namespace
}  // namespace Testing

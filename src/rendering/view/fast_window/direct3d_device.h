#pragma once

#include <windows.h>

#include <d3d9.h>

#include <atomic>
#include <memory>

#include "platform/com_values.h"
#include "tracking/geometry.h"

namespace ImageRendering {

using Texture = Platform::ComPtr<IDirect3DTexture9>;

// A Direct3D 9 device that draws textured rectangles into a window. Direct3D wants it opened, reset and
// destroyed on the window's own thread; any thread may draw, one at a time.
//
// Some window systems show nothing more of a child window once Direct3D has touched it. So the device
// belongs to a hidden child of its own, and presents into the real window only if that child came to no harm.
// Otherwise, and until that is known, its frames are copied there with GDI.
class Direct3DDevice {
public:
    // Null where Direct3D is missing or has no device to give.
    static std::unique_ptr<Direct3DDevice> Open(HWND window);

    IDirect3DDevice9* operator->() const { return device_.Get(); }
    HWND Window() const { return window_; }
    SIZE WindowSize() const;

    // Finds out how frames are to reach the window. That has to wait until some of it is on the screen.
    void ChooseRoute();

    // The back buffer grows with the window, and does not shrink with it.
    bool IsOutgrown() const;

    // Only the window's thread gets an answer.
    bool IsLost() const { return FAILED(device_->TestCooperativeLevel()); }

    // Fits the back buffer to the window, and brings a lost device back if its time has come. The textures
    // survive it.
    bool Reset();

    // Square, with alpha. Null on failure.
    Texture CreateTexture(int size) const;

    void SetFilter(D3DTEXTUREFILTERTYPE filter) const;
    void SetAddressing(D3DTEXTUREADDRESS addressing) const;

    // Lays the texture over `whole` and draws the part `shown` of that, both in window coordinates.
    void DrawQuad(const Texture& texture, const Tracking::DoubleRect& whole,
                  const Tracking::DoubleRect& shown) const;

    // False when the device is found lost. Frames that are copied go on as if it were not.
    bool Present() const;

private:
    enum class Route { kUndecided, kDirect, kCopy };

    explicit Direct3DDevice(HWND window) : window_(window) {}

    bool Create();
    D3DPRESENT_PARAMETERS PresentParameters() const;
    void SetRenderStates() const;
    bool CopyToWindow(const RECT& area) const;

    HWND window_;
    Platform::UniqueWindow deviceWindow_;
    std::atomic<Route> route_ = Route::kUndecided;
    SIZE bufferSize_{};
    Platform::Unique<HMODULE, FreeLibrary> library_;  // outlives its objects
    Platform::ComPtr<IDirect3DDevice9> device_;
};

}  // namespace ImageRendering

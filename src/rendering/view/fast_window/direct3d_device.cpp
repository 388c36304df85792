/*
 * Runs a Direct3D 9 device for one window and brings its back buffer to the screen. Open builds
 * the device on a hidden child window, and Reset revives it after a loss or gives it a buffer of
 * the window's present size. Textures are drawn as quads in pixel coordinates, then Present shows
 * them. ChooseRoute settles how: straight into the window, or by BitBlt from the back buffer,
 * which also serves while the route is undecided. The buffer's size limits how much can be shown.
 */
#include "rendering/view/fast_window/direct3d_device.h"

#include <algorithm>
#include <optional>

namespace ImageRendering {
namespace {

// Direct3D reads these as raw bytes, so the fields must match kVertexFormat in order and size: a
// position already in screen pixels, with its rhw, then one pair of texture coordinates.
struct Vertex {
    float x, y, z, rhw;
    float u, v;
};

constexpr DWORD kVertexFormat = D3DFVF_XYZRHW | D3DFVF_TEX1;

// Without the last flag, Direct3D would drop the host's floating-point unit to single precision.
constexpr DWORD kBehavior =
    D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED | D3DCREATE_FPU_PRESERVE;

// The new interface comes with one reference, which the pointer takes over without adding a
// second. A missing entry point or a failed start leaves the pointer empty.
Platform::ComPtr<IDirect3D9> StartDirect3D(HMODULE library) {
    Platform::ComPtr<IDirect3D9> direct3D;
    if (const FARPROC entry = GetProcAddress(library, "Direct3DCreate9")) {
        const auto create = reinterpret_cast<decltype(&Direct3DCreate9)>(reinterpret_cast<void*>(entry));
        *direct3D.GetAddressOf() = create(D3D_SDK_VERSION);
    }
    return direct3D;
}

Platform::UniqueWindow CreateHiddenChild(HWND parent) {
    // WS_EX_NOPARENTNOTIFY spares the parent messages about this child, and WS_DISABLED keeps
    // input away from it.
    return Platform::UniqueWindow(CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"STATIC", nullptr,
                                                  WS_CHILD | WS_DISABLED, 0, 0, 1, 1, parent, nullptr,
                                                  nullptr, nullptr));
}

// A pixel of the window that is on the screen. There is none while it is hidden or scrolled out of sight.
std::optional<POINT> VisiblePixelOf(HWND window) {
    const Platform::WindowDC dc = Platform::GetWindowClientDC(window);
    RECT visible{};
    GetClipBox(dc.get(), &visible);
    const POINT middle{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
    // The clip box only bounds the visible region, so its middle may still be covered. GetPixel
    // answers CLR_INVALID for a pixel outside the region, which settles it.
    return GetPixel(dc.get(), middle.x, middle.y) != CLR_INVALID ? std::optional(middle) : std::nullopt;
}

// Shows the hidden child for an instant at a visible pixel of its parent, to see whether it is on the screen.
bool ReachesScreen(HWND child, POINT at) {
    constexpr UINT kQuietly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
    // The child has to be shown while its pixel is read, since a hidden window has no visible
    // region.
    SetWindowPos(child, nullptr, at.x, at.y, 0, 0, kQuietly | SWP_SHOWWINDOW);
    const bool readable = GetPixel(Platform::GetWindowClientDC(child).get(), 0, 0) != CLR_INVALID;
    SetWindowPos(child, nullptr, at.x, at.y, 0, 0, kQuietly | SWP_HIDEWINDOW);
    return readable;
}

}  // namespace

// If Create fails, the half-built device is destroyed here, so the caller gets a working one or
// null.
std::unique_ptr<Direct3DDevice> Direct3DDevice::Open(HWND window) {
    std::unique_ptr<Direct3DDevice> device(new Direct3DDevice(window));
    return device->Create() ? std::move(device) : nullptr;
}

bool Direct3DDevice::Create() {
    // Not linked in, so that the control loads on a system without Direct3D.
    library_.reset(LoadLibraryExW(L"d3d9.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    const auto direct3D = library_ ? StartDirect3D(library_.get()) : nullptr;
    // Without vertex processing in hardware there is no point in going on, as kBehavior demands
    // it.
    D3DCAPS9 caps{};
    if (!direct3D || FAILED(direct3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps)) ||
        caps.VertexProcessingCaps == 0) {
        return false;
    }

    // The child window and the buffer size must be set before PresentParameters, which reads both.
    deviceWindow_ = CreateHiddenChild(window_);
    bufferSize_ = WindowSize();
    D3DPRESENT_PARAMETERS parameters = PresentParameters();
    if (!deviceWindow_ ||
        FAILED(direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, deviceWindow_.get(), kBehavior,
                                      &parameters, &device_))) {
        return false;
    }
    SetRenderStates();
    return true;
}

void Direct3DDevice::ChooseRoute() {
    // Decided once. A top-level window goes direct; a child is tested, which takes a pixel on the
    // screen. Without one the route stays undecided, and the next call tries again.
    if (route_ != Route::kUndecided) return;
    if (GetAncestor(window_, GA_ROOT) == window_) {
        route_ = Route::kDirect;
    } else if (const std::optional<POINT> pixel = VisiblePixelOf(window_)) {
        route_ = ReachesScreen(deviceWindow_.get(), *pixel) ? Route::kDirect : Route::kCopy;
    }
}

SIZE Direct3DDevice::WindowSize() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    // At least 1 by 1, because Direct3D takes a zero as a request for the size of the device
    // window, here the hidden child.
    return {std::max(1L, rect.right - rect.left), std::max(1L, rect.bottom - rect.top)};
}

// A buffer that is too large still serves, since Present shows only a part of it. One of 800 by
// 600 is outgrown by a window of 801 by 400, not by one of 500 by 600.
bool Direct3DDevice::IsOutgrown() const {
    const SIZE size = WindowSize();
    return size.cx > bufferSize_.cx || size.cy > bufferSize_.cy;
}

bool Direct3DDevice::Reset() {
    // While the device is still lost, a reset cannot succeed. One that is ready for it, or was
    // never lost and only needs a new size, goes on.
    if (device_->TestCooperativeLevel() == D3DERR_DEVICELOST) return false;

    bufferSize_ = WindowSize();
    D3DPRESENT_PARAMETERS parameters = PresentParameters();
    if (FAILED(device_->Reset(&parameters))) return false;
    // A reset puts the device's states back to their defaults.
    SetRenderStates();
    return true;
}

D3DPRESENT_PARAMETERS Direct3DDevice::PresentParameters() const {
    D3DPRESENT_PARAMETERS parameters{};
    parameters.BackBufferWidth = bufferSize_.cx;
    parameters.BackBufferHeight = bufferSize_.cy;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.BackBufferCount = 1;
    parameters.SwapEffect = D3DSWAPEFFECT_COPY;  // the only one that may present a part of the buffer
    parameters.hDeviceWindow = deviceWindow_.get();
    parameters.Windowed = TRUE;
    parameters.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;  // for CopyToWindow
    parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    return parameters;
}

void Direct3DDevice::SetRenderStates() const {
    device_->SetRenderState(D3DRS_LIGHTING, FALSE);
    // The quads are flat and cover each other in the order of drawing, so neither facing nor depth
    // matters.
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device_->SetFVF(kVertexFormat);
}

Texture Direct3DDevice::CreateTexture(int size) const {
    Texture texture;
    const HRESULT created =
        device_->CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
    return SUCCEEDED(created) ? texture : nullptr;
}

void Direct3DDevice::SetFilter(D3DTEXTUREFILTERTYPE filter) const {
    for (const auto state : {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER})
        device_->SetSamplerState(0, state, filter);
}

void Direct3DDevice::SetAddressing(D3DTEXTUREADDRESS addressing) const {
    for (const auto state : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV})
        device_->SetSamplerState(0, state, addressing);
}

void Direct3DDevice::DrawQuad(const Texture& texture, const Tracking::DoubleRect& whole,
                              const Tracking::DoubleRect& shown) const {
    // Texture coordinates run from 0 to 1 across `whole`, which must not be empty. If it spans 100
    // to 300 and `shown` begins at 150, u begins at 50 / 200 = 0.25. Beyond `whole` they leave
    // that range, and the addressing mode decides.
    const auto corner = [&](double x, double y) {
        const auto u = static_cast<float>((x - whole.left) / whole.Width());
        const auto v = static_cast<float>((y - whole.top) / whole.Height());
        return Vertex{static_cast<float>(x), static_cast<float>(y), 0, 1, u, v};
    };
    const Vertex fan[] = {corner(shown.left, shown.top), corner(shown.right, shown.top),
                          corner(shown.right, shown.bottom), corner(shown.left, shown.bottom)};
    device_->SetTexture(0, texture.Get());
    device_->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, fan, sizeof(Vertex));
    device_->SetTexture(0, nullptr);  // or the device would keep it alive
}

bool Direct3DDevice::Present() const {
    const SIZE window = WindowSize();
    // The window may have changed since the buffer was made, so only the size common to both is
    // shown.
    const RECT area{0, 0, std::min(window.cx, bufferSize_.cx), std::min(window.cy, bufferSize_.cy)};
    if (route_ != Route::kDirect) return CopyToWindow(area);
    // Passing window_ redirects the picture from the hidden child to the real window.
    return device_->Present(&area, &area, window_, nullptr) != D3DERR_DEVICELOST;
}

bool Direct3DDevice::CopyToWindow(const RECT& area) const {
    Platform::ComPtr<IDirect3DSurface9> buffer;
    HDC source = nullptr;
    if (FAILED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &buffer)) ||
        FAILED(buffer->GetDC(&source))) {
        return false;
    }
    // Declared after `buffer`, so the DC is given back before the surface is let go.
    const Platform::ScopeExit release([&] { buffer->ReleaseDC(source); });
    BitBlt(Platform::GetWindowClientDC(window_).get(), 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
    return true;
}

}  // namespace ImageRendering

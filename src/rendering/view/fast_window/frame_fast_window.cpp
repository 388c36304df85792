/*
 * Draws frames on a low-priority thread while the window's thread sets the look, the image and the
 * device. The two meet at `lock_`, which a frame holds until Present is done, and at `lookLock_`,
 * held just long enough to copy the look. When Present fails, `lost_` is set and drawing rests
 * until the window's thread has reset the device.
 */
#include "rendering/view/fast_window/frame_fast_window.h"

#include "platform/error.h"

namespace ImageRendering {
namespace {

constexpr DWORD kPauseBetweenFramesMs = 1;
constexpr DWORD kPauseWhileLostMs = 200;

constexpr UINT_PTR kWatchTimer = 0xD3D9;
constexpr UINT kWatchIntervalMs = 200;

}  // namespace

std::unique_ptr<FrameFastWindow> FrameFastWindow::Create(HWND window) {
    auto device = Direct3DDevice::Open(window);
    if (!device) return nullptr;
    std::unique_ptr<FrameFastWindow> result(new FrameFastWindow(std::move(device)));
    return result->stopEvent_ && result->scene_.CreateCheckerBoard() ? std::move(result) : nullptr;
}

void FrameFastWindow::Start() {
    if (IsRunning()) return;
    // A stale time would count the stopped stretch as elapsed, and the first frame could end its
    // glide at once.
    lastFrameTime_ = Clock::now();
    renderThread_.reset(CreateThread(nullptr, 0, RenderThreadProc, this, 0, nullptr));
    if (!renderThread_) return;
    SetThreadPriority(renderThread_.get(), THREAD_PRIORITY_LOWEST);
    SetTimer(device_->Window(), kWatchTimer, kWatchIntervalMs, nullptr);
}

void FrameFastWindow::Stop() {
    if (!IsRunning()) return;
    KillTimer(device_->Window(), kWatchTimer);
    // The event resets itself when the thread's wait takes it, so the next Start finds it clear.
    SetEvent(stopEvent_.get());
    WaitForSingleObject(renderThread_.get(), INFINITE);
    renderThread_.reset();
}

void FrameFastWindow::SetLook(const SceneLook& look) {
    const std::scoped_lock guard(lookLock_);
    look_ = look;
}

SceneLook FrameFastWindow::Look() const {
    const std::scoped_lock guard(lookLock_);
    return look_;
}

void FrameFastWindow::SetImage(ConstPixelView image) {
    const std::scoped_lock guard(lock_);
    currentZoom_ = Look().viewport.zoom;
    scene_.SetImage(image);
}

void FrameFastWindow::ResetIfGrown() {
    if (device_->IsOutgrown()) Reset();
}

void FrameFastWindow::WatchDevice() {
    device_->ChooseRoute();
    // Copied frames do not report a loss, so `lost_` alone would miss it.
    if (lost_ || device_->IsLost()) Reset();
}

void FrameFastWindow::Reset() {
    const std::scoped_lock guard(lock_);
    lost_ = !device_->Reset();
}

DWORD WINAPI FrameFastWindow::RenderThreadProc(void* self) {
    static_cast<FrameFastWindow*>(self)->RenderUntilStopped();
    return 0;
}

void FrameFastWindow::RenderUntilStopped() {
    // The wait for the stop event is also the pause between frames, so a stop cuts even the long
    // pause short.
    const auto pause = [this] { return lost_ ? kPauseWhileLostMs : kPauseBetweenFramesMs; };
    while (WaitForSingleObject(stopEvent_.get(), pause()) == WAIT_TIMEOUT) {
        Platform::Guard([this] { RenderFrame(); });
    }
}

void FrameFastWindow::RenderFrame() {
    const std::scoped_lock guard(lock_);
    if (lost_) return;

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrameTime_, now);
    SceneLook look = Look();
    // From zoom 1 towards 2, a frame 20 ms after the last one moves to 1.1.
    currentZoom_ = ZoomTowards(currentZoom_, look.viewport.zoom, elapsed.count());
    look.viewport.zoom = currentZoom_;
    scene_.Draw(look);
    lost_ = !device_->Present();
}

}  // namespace ImageRendering

#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "platform/handles.h"
#include "rendering/view/fast_window/scene.h"

namespace ImageRendering {

// Shows an image in a window through Direct3D, frame after frame from a thread of its own, and glides from
// one zoom to the next. Every member is for the window's thread, and the object must go before the window.
class FrameFastWindow {
public:
    // Null where Direct3D cannot be had.
    static std::unique_ptr<FrameFastWindow> Create(HWND window);
    ~FrameFastWindow() { Stop(); }

    bool IsRunning() const { return renderThread_ != nullptr; }
    void Start();

    // Waits for the frame that is being drawn. The device is kept for the next start.
    void Stop();

    // Never waits for a frame.
    void SetLook(const SceneLook& look);

    // Takes a copy, and ends a glide. An empty image leaves only the background.
    void SetImage(ConstPixelView image);

    void ResetIfGrown();

    // Resets a device that is lost, and chooses its route once that can be done. Both take the window's
    // thread, so the window gets WM_TIMER for as long as the other thread runs.
    void WatchDevice();

private:
    using Clock = std::chrono::steady_clock;

    explicit FrameFastWindow(std::unique_ptr<Direct3DDevice> device) : device_(std::move(device)) {}

    static DWORD WINAPI RenderThreadProc(void* self);
    void Reset();
    void RenderUntilStopped();
    void RenderFrame();
    SceneLook Look() const;

    // Held for a whole frame, upload or reset.
    std::mutex lock_;
    const std::unique_ptr<Direct3DDevice> device_;
    Scene scene_{*device_};
    double currentZoom_ = 1;
    Clock::time_point lastFrameTime_;

    mutable std::mutex lookLock_;
    SceneLook look_;

    std::atomic<bool> lost_ = false;
    Platform::UniqueKernelHandle stopEvent_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    Platform::UniqueKernelHandle renderThread_;
};

}  // namespace ImageRendering

#pragma once

#include <windows.h>

#include <gmock/gmock.h>
#include <scenara5.h>

#include <functional>

#include "support/canvas.h"
#include "support/event_recorder.h"
#include "support/frames.h"

namespace Testing {

// Dispatches messages until none is waiting.
void PumpMessages();

// A real container: the registered control in an AtlAxWin window of its own, driven as a user would.
class Host {
public:
    explicit Host(SIZE size = {400, 300});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    IScenara5* operator->() const { return control_.Get(); }
    IScenara5* Control() const { return control_.Get(); }
    HWND Window() const;
    EventRecorder& Events() const { return *events_.Get(); }

    // Shows the frame at zoom 1 without a window frame, with image (0, 0) in the window's corner. Tracks are
    // mapped through a rectangle one pixel wider than the window, so they lie up to half a pixel off that.
    void Show(IPixelFrame* frame);
    void ShowBlank(Rgb color = 0xFFFFFF);
    void Resize(SIZE size);

    HRESULT BeginTracks(std::wstring_view xml) const;
    std::wstring Serialize() const;
    template <typename Value>
    HRESULT SetParam(std::wstring_view name, Value&& value) const {
        return control_->SetAddParam(Platform::MakeBstr(name).get(),
                                     Platform::Variant(std::forward<Value>(value)));
    }
    Platform::Variant GetParam(std::wstring_view name) const;

    // Real input, at client positions. Each returns once the control has handled it.
    enum class Button { kLeft, kRight, kMiddle };
    void Move(POINT to) const;
    void Press(POINT at, Button button = Button::kLeft) const;
    void Release(Button button = Button::kLeft) const;
    void Click(POINT at, Button button = Button::kLeft) const;
    void DoubleClick(POINT at) const;
    void Drag(std::initializer_list<POINT> path, Button button = Button::kLeft) const;
    void Wheel(int delta) const;

    // The image coordinates that a track or an event gives to a client position.
    struct Position {
        double x;
        double y;
    };
    Position ImageAt(POINT at) const;

    // What the control's window shows now.
    Canvas Screenshot() const;

private:
    Platform::UniqueWindow container_;
    Platform::ComPtr<IScenara5> control_;
    Platform::ComPtr<EventRecorder> events_;
};

}  // namespace Testing

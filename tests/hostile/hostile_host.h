#pragma once

#include "hostile/dice.h"
#include "support/container.h"
#include "support/floating_point.h"
#include "support/host.h"

namespace Testing {

// Does one random thing after another to the registered control, some of them from inside its events, and
// reports a test failure when an invariant breaks. The same seed makes the same choices.
class HostileHost {
public:
    explicit HostileHost(unsigned seed);
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;
    ~HostileHost();

    // Answers what it did.
    const char* Step();

private:
    void CheckSerialize();
    HRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0);
    LPARAM Position();
    LPARAM AimedPosition();

    HRESULT MoveMouse();
    HRESULT PressButton();
    HRESULT Drag();
    HRESULT EditText();
    HRESULT SendOtherMessage();
    HRESULT BeginShape();
    HRESULT BeginText();
    HRESULT UseTrackSet();
    HRESULT RunCommand();
    HRESULT ChangeView();
    HRESULT RestoreView();
    HRESULT ChangeFormat();
    HRESULT ExchangePixels();
    HRESULT SetParameter();
    HRESULT GetParameter();
    HRESULT ActAsContainer();

    UnmaskedTraps traps_;
    Dice dice_;
    Platform::ComPtr<Platform::ComObject<Site>> site_ = Platform::ComObject<Site>::Create();
    Platform::ComPtr<IScenara5> control_ = Platform::CreateObject<IScenara5>(CLSID_Scenara5);
    Platform::ComPtr<IScenara5> reader_ = Platform::CreateObject<IScenara5>(CLSID_Scenara5);
    Platform::ComPtr<EventRecorder> events_ = EventRecorder::ConnectedTo(control_.Get());
    std::wstring lastSerialized_;
    int depth_ = 0;
};

}  // namespace Testing

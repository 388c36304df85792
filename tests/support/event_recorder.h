#pragma once

#include <windows.h>

#include <gmock/gmock.h>
#include <scenara5.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/com_values.h"

namespace Testing {

struct Event {
    DISPID id;
    std::vector<double> numbers = {};  // the arguments in their order, with a Points array spread out
    std::wstring text = {};

    // Numbers count as equal within rounding.
    bool operator==(const Event& other) const;
};

using EventList = std::vector<Event>;

void PrintTo(const Event& event, std::ostream* out);

// A sink for the control's events.
class EventRecorder : public IDispatch {
public:
    static Platform::ComPtr<EventRecorder> Create();
    static Platform::ComPtr<EventRecorder> ConnectedTo(IUnknown* control);
    void Disconnect();

    // All events since anything was last taken, or only those about tracks.
    EventList Take() { return std::exchange(events_, {}); }
    EventList TakeTrackEvents();

    // Runs inside each event, after it has been recorded.
    std::function<void(const Event&)> handler;

    void* FindInterface(REFIID id);
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override;
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

private:
    EventList events_;
    IConnectionPoint* point_ = nullptr;  // not held, so that the recorder does not keep the control alive
    DWORD cookie_ = 0;
};

}  // namespace Testing

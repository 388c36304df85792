/*
 * Records what the control fires as Event values that tests can compare and print. ConnectedTo
 * subscribes a new recorder at the control's connection point, Invoke converts and stores each
 * event, and the Take methods hand the list over and empty it. Disconnect has to run while the
 * control still exists, because the pointer to the connection point is not counted.
 */
#include "support/event_recorder.h"

#include <ocidl.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/com/object.h"

using namespace Platform;

namespace Testing {
namespace {

void Append(Event& event, const VARIANT& argument) {
    switch (argument.vt) {
        case VT_I4: event.numbers.push_back(argument.lVal); break;
        case VT_R8: event.numbers.push_back(argument.dblVal); break;
        case VT_BSTR: event.text = TextOf(argument.bstrVal); break;
        // This variant type carries a pointer to a SAFEARRAY of doubles here, taken as
        // one-dimensional. The values are copied, so the event can outlive the call.
        case VT_BYREF | VT_UI1: {
            const auto* points = static_cast<const SAFEARRAY*>(argument.byref);
            const auto* numbers = static_cast<const double*>(points->pvData);
            event.numbers.insert(event.numbers.end(), numbers, numbers + points->rgsabound[0].cElements);
            break;
        }
        default: ADD_FAILURE() << "event " << event.id << " has an argument of type " << argument.vt;
    }
}

}  // namespace

bool Event::operator==(const Event& other) const {
    const auto close = [](double a, double b) { return std::abs(a - b) < 1e-5; };
    return id == other.id && text == other.text && std::ranges::equal(numbers, other.numbers, close);
}

void PrintTo(const Event& event, std::ostream* out) {
    *out << "event " << event.id << " " << testing::PrintToString(event.numbers);
    if (!event.text.empty()) *out << " " << testing::PrintToString(event.text);
}

ComPtr<EventRecorder> EventRecorder::Create() {
    return ComObject<EventRecorder>::Create();
}

ComPtr<EventRecorder> EventRecorder::ConnectedTo(IUnknown* control) {
    ComPtr<IConnectionPoint> point;
    ThrowIfFailed(
        Query<IConnectionPointContainer>(control)->FindConnectionPoint(DIID__Scenara5Events, &point));
    const auto recorder = Create();
    ThrowIfFailed(point->Advise(recorder.Get(), &recorder->cookie_));
    // Set after Advise has succeeded, so Disconnect has nothing to undo when it failed.
    recorder->point_ = point.Get();
    return recorder;
}

void EventRecorder::Disconnect() {
    if (point_) std::exchange(point_, nullptr)->Unadvise(cookie_);
}

EventList EventRecorder::TakeTrackEvents() {
    // Other events are dropped for good, not left for a later Take.
    std::erase_if(events_, [](const Event& event) {
        return event.id < DISPID_TrackPoint || event.id == DISPID_ChangeBackBuffer;
    });
    return Take();
}

void* EventRecorder::FindInterface(REFIID id) {
    return id == IID_IDispatch || id == DIID__Scenara5Events ? this : nullptr;
}

// Arguments arrive last to first, so three are read from rgvarg[2] down to rgvarg[0]. The event is
// stored before the handler runs, so a handler can already Take it, and an exception becomes a
// test failure instead of reaching the control.
STDMETHODIMP EventRecorder::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                                   UINT*) {
    // Not Guard, which would hide the floating-point state that the control calls its host with.
    EXPECT_NO_THROW({
        Event event{id};
        for (UINT left = arguments->cArgs; left > 0; --left) Append(event, arguments->rgvarg[left - 1]);
        events_.push_back(event);
        // A copy, since a handler may replace itself.
        if (const auto running = handler) running(event);
    });
    return S_OK;
}

}  // namespace Testing

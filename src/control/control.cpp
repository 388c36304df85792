#include "control/control.h"

Scenara5::Scenara5() : OleControl(CLSID_Scenara5, DIID__Scenara5Events) {
    trackManager_.SetReceiver(this);
}

void* Scenara5::FindInterface(REFIID id) {
    void* found = Platform::InterfaceOf<IScenara5, IDispatch, ISupportErrorInfo>(this, id);
    return found ? found : OleControl::FindInterface(id);
}

STDMETHODIMP Scenara5::InterfaceSupportsErrorInfo(REFIID id) {
    return id == IID_IScenara5 ? S_OK : S_FALSE;
}

SIZE Scenara5::WindowSize() const {
    RECT client{};
    if (Window()) GetClientRect(Window(), &client);
    return {client.right, client.bottom};
}

Tracking::ViewMapping Scenara5::TrackMapping() const {
    const SIZE size = WindowSize();
    return {{0, 0, size.cx, size.cy}, GetViewImageRect()};
}

Scenara5::CallScope::CallScope(Scenara5& control)
    : keepAlive_(control.KeepAlive()), control_(control), nested_(std::exchange(control.inCall_, true)) {}

Scenara5::CallScope::~CallScope() {
    control_.inCall_ = nested_;
    if (!nested_) control_.retiredTracks_.DeleteAll();
}

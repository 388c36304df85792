#include "platform/ole/ole_control.h"

#include <algorithm>
#include <cstring>

namespace Platform {

OleControl::OleControl(REFCLSID classId, REFIID eventsId)
    : ClassInfo(classId, eventsId), EventSource(eventsId), window_(*this, *static_cast<IOleObject*>(this)) {}

void* OleControl::FindInterface(REFIID id) {
    // These two are inherited twice.
    if (id == IID_IOleWindow) return static_cast<IOleInPlaceObject*>(this);
    if (id == IID_IPersist) return static_cast<IPersistStreamInit*>(this);
    return InterfaceOf<IOleObject, IOleControl, IQuickActivate, ISpecifyPropertyPages, IOleInPlaceObject,
                       IOleInPlaceObjectWindowless, IOleInPlaceActiveObject, IViewObject, IViewObject2,
                       IViewObjectEx, IDataObject, IPersistStreamInit, IPersistStorage, IProvideClassInfo,
                       IProvideClassInfo2, IConnectionPointContainer>(this, id);
}

void OleControl::FinalRelease() {
    EventSource::FinalRelease();
    site_.Reset();
    inPlaceSite_.Reset();
    objectSinks_.Reset();
    dataSinks_.Reset();
    viewSink_.Reset();
    // The window outlasts the derived class's members, and their clean-up can make others send it messages.
    window_.Disconnect();
}

void OleControl::RequireContentAspect(DWORD aspect) {
    if (aspect != DVASPECT_CONTENT) throw ComError(DV_E_DVASPECT);
}

STDMETHODIMP OleControl::GetControlInfo(CONTROLINFO* info) {
    return Guard([&] { Required(info) = {sizeof(CONTROLINFO), nullptr, 0, 0}; });
}

STDMETHODIMP OleControl::QuickActivate(QACONTAINER* container, QACONTROL* control) {
    return Guard([&] {
        const QACONTAINER& offer = Required(container);
        QACONTROL answer{};
        answer.cbSize = Required(control).cbSize;

        SetClientSite(offer.pClientSite);
        if (offer.pAdviseSink) SetAdvise(DVASPECT_CONTENT, 0, offer.pAdviseSink);
        if (offer.pPropertyNotifySink)
            PropertyChanges().Advise(offer.pPropertyNotifySink, &answer.dwPropNotifyCookie);
        if (offer.pUnkEventSink) Events().Advise(offer.pUnkEventSink, &answer.dwEventCookie);
        GetMiscStatus(DVASPECT_CONTENT, &answer.dwMiscStatus);
        GetViewStatus(&answer.dwViewStatus);
        std::memcpy(control, &answer, std::min<size_t>(answer.cbSize, sizeof answer));
    });
}

STDMETHODIMP OleControl::GetPages(CAUUID* pages) {
    return Guard([&] { Required(pages) = {0, nullptr}; });
}

}  // namespace Platform

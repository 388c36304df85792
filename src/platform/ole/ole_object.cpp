#include <olectl.h>

#include "platform/ole/ole_control.h"

namespace Platform {

STDMETHODIMP OleControl::SetClientSite(IOleClientSite* site) {
    ComPtr<IOleClientSite>(site).Swap(site_);
    return S_OK;
}

STDMETHODIMP OleControl::GetClientSite(IOleClientSite** site) {
    return Guard([&] { HandOut(site_, site); });
}

STDMETHODIMP OleControl::Close(DWORD saveOption) {
    const auto self = KeepAlive();
    InPlaceDeactivate();
    if (const auto site = site_; site && dirty_ && saveOption != OLECLOSE_NOSAVE) site->SaveObject();
    if (const auto sinks = objectSinks_) sinks->SendOnClose();
    viewSink_.Reset();
    return S_OK;
}

STDMETHODIMP OleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT* position) {
    return Guard([&] {
        const auto self = KeepAlive();
        switch (verb) {
            case OLEIVERB_SHOW:
            case OLEIVERB_INPLACEACTIVATE: ActivateInPlace(position); return S_OK;
            case OLEIVERB_HIDE:
                UIDeactivate();
                if (Window()) ShowWindow(Window(), SW_HIDE);
                return S_OK;
            case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
            default:
                // An unknown positive verb acts as the primary one.
                if (verb < 0 && verb != OLEIVERB_UIACTIVATE) return E_NOTIMPL;
                ActivateInPlace(position);
                ActivateUserInterface();
                return verb > 0 ? OLEOBJ_S_INVALIDVERB : S_OK;
        }
    });
}

STDMETHODIMP OleControl::EnumVerbs(IEnumOLEVERB** verbs) {
    return Guard([&] {
        Required(verbs) = nullptr;
        return OLEOBJ_E_NOVERBS;
    });
}

STDMETHODIMP OleControl::GetUserType(DWORD form, LPOLESTR* type) {
    return Guard([&] { return OleRegGetUserType(ClassId(), form, &Required(type)); });
}

STDMETHODIMP OleControl::GetMiscStatus(DWORD aspect, DWORD* status) {
    return Guard([&] { return OleRegGetMiscStatus(ClassId(), aspect, &Required(status)); });
}

STDMETHODIMP OleControl::SetExtent(DWORD aspect, SIZEL* extent) {
    return Guard([&] {
        RequireContentAspect(aspect);
        if (Required(extent).cx == extent_.cx && extent->cy == extent_.cy) return;
        extent_ = *extent;
        dirty_ = true;
        ReportPictureChange();
    });
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, SIZEL* extent) {
    return Guard([&] {
        RequireContentAspect(aspect);
        Required(extent) = extent_;
    });
}

STDMETHODIMP OleControl::Advise(IAdviseSink* sink, DWORD* cookie) {
    return Guard([&] {
        Required(cookie) = 0;
        if (!objectSinks_) ThrowIfFailed(CreateOleAdviseHolder(&objectSinks_));
        return objectSinks_->Advise(&Required(sink), cookie);
    });
}

STDMETHODIMP OleControl::Unadvise(DWORD cookie) {
    return objectSinks_ ? objectSinks_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleControl::EnumAdvise(IEnumSTATDATA** sinks) {
    return Guard([&] {
        Required(sinks) = nullptr;
        return objectSinks_ ? objectSinks_->EnumAdvise(sinks) : S_OK;
    });
}

}  // namespace Platform

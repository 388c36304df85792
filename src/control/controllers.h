#pragma once

// The library's two other classes. Hosts can create them, but nothing ever attaches a track to either: they
// have no points, edit nothing and raise no event.

#include <windows.h>

#include <scenara5.h>

#include "platform/com/class_info.h"
#include "platform/com/connection_point.h"
#include "platform/com/dispatch.h"

class CTrackController : public Platform::Dispatch<ITrackController>, public Platform::ClassInfo {
public:
    CTrackController() : ClassInfo(CLSID_CTrackController) {}

    void* FindInterface(REFIID id) {
        return Platform::InterfaceOf<ITrackController, IDispatch, IProvideClassInfo>(this, id);
    }

    STDMETHODIMP get_PointsCount(LONG* value) override { return Platform::Answer(0L, value); }
    STDMETHODIMP get_PointX(LONG /*index*/, double* value) override { return Platform::Answer(0.0, value); }
    STDMETHODIMP put_PointX(LONG /*index*/, double /*value*/) override { return S_OK; }
    STDMETHODIMP get_PointY(LONG /*index*/, double* value) override { return Platform::Answer(0.0, value); }
    STDMETHODIMP put_PointY(LONG /*index*/, double /*value*/) override { return S_OK; }
    STDMETHODIMP SetAddParam(BSTR /*name*/, VARIANT /*value*/) override { return S_OK; }
    STDMETHODIMP GetAddParam(BSTR /*name*/, VARIANT* value) override { return value ? S_OK : E_POINTER; }
};

class CTextController : public Platform::Dispatch<ITextController>,
                        public Platform::ClassInfo,
                        public Platform::EventSource {
public:
    CTextController()
        : ClassInfo(CLSID_CTextController, DIID__ITextControllerEvents),
          EventSource(DIID__ITextControllerEvents) {}

    void* FindInterface(REFIID id) {
        return Platform::InterfaceOf<ITextController, IDispatch, IProvideClassInfo, IProvideClassInfo2,
                                     IConnectionPointContainer>(this, id);
    }

    STDMETHODIMP BeginEdit(VARIANT_BOOL* status) override { return Platform::Answer(VARIANT_FALSE, status); }
    STDMETHODIMP EndEdit(VARIANT_BOOL* status) override { return Platform::Answer(VARIANT_FALSE, status); }
    STDMETHODIMP SetParam(BSTR /*name*/, VARIANT /*value*/) override { return S_OK; }
    STDMETHODIMP GetParam(BSTR /*name*/, VARIANT* value) override { return value ? S_OK : E_POINTER; }

    STDMETHODIMP Command(LONG /*command*/, VARIANT /*value*/, VARIANT* result,
                         VARIANT_BOOL* status) override {
        if (!result || !status) return E_POINTER;
        *result = Platform::Variant(static_cast<IUnknown*>(nullptr)).Detach();
        *status = VARIANT_TRUE;
        return S_OK;
    }
};

#include "platform/ole/ole_control.h"

namespace Platform {

STDMETHODIMP OleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                              const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    return Guard([&] {
        // The control is opaque, so its opaque part is all of it and its transparent part is nothing.
        if (aspect == DVASPECT_TRANSPARENT) return;
        if (aspect != DVASPECT_OPAQUE) RequireContentAspect(aspect);
        if (!dc || !bounds) throw ComError(E_INVALIDARG);
        DrawPicture(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
    });
}

STDMETHODIMP OleControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    viewSinkAspects_ = aspects;
    viewSinkFlags_ = flags;
    ComPtr<IAdviseSink>(sink).Swap(viewSink_);
    return S_OK;
}

STDMETHODIMP OleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = viewSinkAspects_;
    if (flags) *flags = viewSinkFlags_;
    if (sink) HandOut(viewSink_, sink);
    return S_OK;
}

STDMETHODIMP OleControl::GetExtent(DWORD /*aspect*/, LONG, DVTARGETDEVICE*, SIZEL* extent) {
    return GetExtent(DVASPECT_CONTENT, extent);
}

STDMETHODIMP OleControl::GetRect(DWORD aspect, RECTL* rect) {
    return Guard([&] {
        if (aspect != DVASPECT_OPAQUE) RequireContentAspect(aspect);
        Required(rect) = {0, 0, extent_.cx, extent_.cy};
    });
}

STDMETHODIMP OleControl::GetViewStatus(DWORD* status) {
    return Guard([&] { Required(status) = VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND; });
}

STDMETHODIMP OleControl::QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* hit) {
    return Guard([&] {
        RequireContentAspect(aspect);
        Required(hit) = PtInRect(&Required(bounds), point) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
    });
}

STDMETHODIMP OleControl::QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* area, LONG, DWORD* hit) {
    return Guard([&] {
        RequireContentAspect(aspect);
        RECT common;
        Required(hit) =
            IntersectRect(&common, &Required(bounds), &Required(area)) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
    });
}

void OleControl::ReportPictureChange() {
    const auto self = KeepAlive();
    if (const auto sinks = dataSinks_) sinks->SendOnDataChange(this, 0, 0);
    if (const auto sink = viewSink_) {
        if (viewSinkFlags_ & ADVF_ONLYONCE) viewSink_.Reset();
        sink->OnViewChange(DVASPECT_CONTENT, -1);
    }
}

}  // namespace Platform

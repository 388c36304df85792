#include "platform/input.h"
#include "platform/ole/ole_control.h"

namespace Platform {
namespace {

// Any of it may be missing: containers answer E_NOTIMPL freely.
struct WindowContext {
    explicit WindowContext(IOleInPlaceSite& site) {
        OLEINPLACEFRAMEINFO frameInfo{};
        frameInfo.cb = sizeof frameInfo;
        hasPosition = SUCCEEDED(site.GetWindowContext(&frame, &document, &position, &clip, &frameInfo));
    }

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
    bool hasPosition;
};

void SetActiveObject(IOleInPlaceSite& site, IOleInPlaceActiveObject* object) {
    const WindowContext context(site);
    for (IOleInPlaceUIWindow* window :
         {static_cast<IOleInPlaceUIWindow*>(context.frame.Get()), context.document.Get()}) {
        if (!window) continue;
        window->SetActiveObject(object, nullptr);
        if (object) window->SetBorderSpace(nullptr);  // the control has no toolbars
    }
}

}  // namespace

void OleControl::ActivateInPlace(const RECT* suggestedPosition) {
    const auto site = Query<IOleInPlaceSite>(site_.Get());
    if (!site) throw ComError(E_UNEXPECTED);
    if (!inPlaceSite_) {
        if (site->CanInPlaceActivate() != S_OK) throw ComError(OLEOBJ_E_INVALIDVERB);
        inPlaceSite_ = site;
        site->OnInPlaceActivate();
    }

    HWND parent = nullptr;
    site->GetWindow(&parent);
    WindowContext context(*site.Get());
    if (!context.hasPosition && suggestedPosition) context.position = context.clip = *suggestedPosition;
    if (!inPlaceSite_) return;  // the container has changed its mind meanwhile

    if (!Window()) {
        const HRESULT created = Guard([&] { window_.Create(parent, context.position); });
        if (FAILED(created)) InPlaceDeactivate();
        ThrowIfFailed(created);
    }
    SetObjectRects(&context.position, &context.clip);
    ShowWindow(Window(), SW_SHOWNA);
    if (const auto clientSite = site_) clientSite->ShowObject();
}

void OleControl::ActivateUserInterface() {
    const auto site = inPlaceSite_;
    if (site && !uiActive_) {
        uiActive_ = true;
        site->OnUIActivate();
        if (!uiActive_) return;
        SetActiveObject(*site.Get(), this);
    }
    TakeFocus();  // also for a control that was UI-active all along
}

void OleControl::TakeFocus() {
    if (uiActive_ && Window() && GetFocus() != Window()) SetFocus(Window());
}

STDMETHODIMP OleControl::UIDeactivate() {
    const auto site = inPlaceSite_;
    if (!std::exchange(uiActive_, false) || !site) return S_OK;
    const auto self = KeepAlive();
    SetActiveObject(*site.Get(), nullptr);
    site->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP OleControl::InPlaceDeactivate() {
    if (!inPlaceSite_) return S_OK;
    const auto self = KeepAlive();
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_);
    window_.Destroy();
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP OleControl::GetWindow(HWND* window) {
    return Guard([&] {
        Required(window) = Window();
        return Window() ? S_OK : E_FAIL;
    });
}

STDMETHODIMP OleControl::SetObjectRects(const RECT* position, const RECT* clip) {
    return Guard([&] {
        const RECT place = Required(position);
        RECT visible;
        const bool clipped = IntersectRect(&visible, &place, &Required(clip)) && !EqualRect(&visible, &place);
        if (!Window()) return;

        const auto self = KeepAlive();
        OffsetRect(&visible, -place.left, -place.top);
        // The window takes the region over.
        SetWindowRgn(Window(), clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
        SetWindowPos(Window(), nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

STDMETHODIMP OleControl::TranslateAccelerator(MSG* message) {
    return Guard([&] {
        // The control has no accelerators, but its container may.
        const UINT id = Required(message).message;
        const auto site = Query<IOleControlSite>(site_.Get());
        const bool isKey = id >= WM_KEYFIRST && id <= WM_KEYLAST;
        return site && isKey && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
    });
}

STDMETHODIMP OleControl::OnDocWindowActivate(BOOL active) {
    return active ? S_OK : UIDeactivate();
}

std::optional<LRESULT> OleControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS) ActivateUserInterface();
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) ReportFocus(message == WM_SETFOCUS);
    return ProcessWindowMessage(message, wParam, lParam);
}

void OleControl::ReportFocus(bool focused) {
    if (const auto site = Query<IOleControlSite>(inPlaceSite_.Get())) site->OnFocus(focused);
}

}  // namespace Platform

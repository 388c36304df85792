/*
 * Hosts a control by hand, without ATL, and records callbacks from it as short strings in the
 * order they arrive. Activate hands the control its site and then runs a verb; during that the
 * control can call back into Site, which offers a parent window and a fixed rectangle. A test can
 * then compare the result of Take with the calls it expects, and each Take starts a new list.
 */
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/com/object.h"

namespace Testing {

// A client site that does all that AtlAxWin does not, and keeps a list of what the control told it.
class Site : public IOleClientSite, public IOleInPlaceSite, public IAdviseSink {
public:
    using Calls = std::vector<std::string>;

    HWND Parent() const { return parent_.get(); }
    Calls Take() { return std::exchange(calls_, {}); }

    // Site leaves QueryInterface, AddRef and Release unimplemented, so it has to be created
    // through a class that adds them, as ComObject does for EventRecorder.
    void* FindInterface(REFIID id) {
        return Platform::InterfaceOf<IOleClientSite, IOleInPlaceSite, IOleWindow, IAdviseSink>(this, id);
    }

    STDMETHODIMP SaveObject() override { return Note("save"); }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) override {
        *window = Parent();
        return S_OK;
    }
    // Position and clip are the same 200 by 150 rectangle at (10, 20) in the parent, so the clip
    // cuts nothing off. The null frame and document mean that there is no frame window to
    // negotiate with.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                  RECT* clip, OLEINPLACEFRAMEINFO*) override {
        *frame = nullptr;
        *document = nullptr;
        *position = *clip = {10, 20, 210, 170};
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return Note("in place"); }
    STDMETHODIMP OnUIActivate() override { return Note("ui"); }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Note("ui off"); }
    STDMETHODIMP OnInPlaceDeactivate() override { return Note("in place off"); }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override { Note("data"); }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { Note("view"); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override { Note("closed"); }

private:
    // Returns S_OK so that a callback can record itself and succeed in one statement.
    HRESULT Note(const char* call) {
        calls_.emplace_back(call);
        return S_OK;
    }

    Platform::UniqueWindow parent_{CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP | WS_VISIBLE, 0, 40, 400,
                                                   300, nullptr, nullptr, nullptr, nullptr)};
    Calls calls_;
};

// Gives the control its site and its window.
inline HRESULT Activate(IUnknown* control, Site& site, LONG verb = OLEIVERB_INPLACEACTIVATE) {
    const auto object = Platform::Query<IOleObject>(control);
    // Comes before DoVerb, since an OLE object looks to its client site when it activates in
    // place.
    object->SetClientSite(&site);
    return object->DoVerb(verb, nullptr, &site, 0, site.Parent(), nullptr);
}

inline HWND WindowOf(IUnknown* control) {
    HWND window = nullptr;
    Platform::Query<IOleWindow>(control)->GetWindow(&window);
    return window;
}

// Calls an export that takes no arguments.
inline HRESULT CallExport(const wchar_t* library, const char* name) {
    // GetModuleHandleW loads nothing, so the library must be in the process already. A missing
    // export ends in E_NOTIMPL.
    void* address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(library), name));
    return address ? reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(address)() : E_NOTIMPL;
}

}  // namespace Testing

#pragma once

#include <windows.h>

#include <ocidl.h>
#include <scenara5.h>
#include <wrl/client.h>

// Prints the control's events for as long as it lives.
class EventPrinter final : public IDispatch {
public:
    explicit EventPrinter(IScenara5& control);
    EventPrinter(const EventPrinter&) = delete;
    EventPrinter& operator=(const EventPrinter&) = delete;
    ~EventPrinter() { connection_->Unadvise(cookie_); }

    // It lives on the stack and disconnects before it goes, so it need not count references.
    STDMETHODIMP QueryInterface(REFIID id, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    // Events arrive through Invoke alone.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override;

private:
    Microsoft::WRL::ComPtr<ITypeInfo> names_;
    Microsoft::WRL::ComPtr<IConnectionPoint> connection_;
    DWORD cookie_ = 0;
};

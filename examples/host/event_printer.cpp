#include "event_printer.h"

#include <cstdio>

#include "check.h"

using Microsoft::WRL::ComPtr;

namespace {

void Print(const VARIANT& argument) {
    switch (argument.vt) {
        case VT_I4: std::printf(" %ld", argument.lVal); break;
        case VT_R8: std::printf(" %.2f", argument.dblVal); break;
        case VT_BSTR: std::printf(" \"%ls\"", argument.bstrVal); break;
        default:
            std::printf(" (%lu points)", static_cast<SAFEARRAY*>(argument.byref)->rgsabound[0].cElements / 2);
    }
}

}  // namespace

EventPrinter::EventPrinter(IScenara5& control) {
    ComPtr<ITypeLib> library;
    ComPtr<IConnectionPointContainer> source;
    Check(SUCCEEDED(LoadRegTypeLib(LIBID_Scenara5Lib, 1, 0, LOCALE_NEUTRAL, &library)) &&
              SUCCEEDED(library->GetTypeInfoOfGuid(DIID__Scenara5Events, &names_)) &&
              SUCCEEDED(control.QueryInterface(IID_PPV_ARGS(&source))) &&
              SUCCEEDED(source->FindConnectionPoint(DIID__Scenara5Events, &connection_)) &&
              SUCCEEDED(connection_->Advise(this, &cookie_)),
          "cannot connect to the control's events");
}

STDMETHODIMP EventPrinter::QueryInterface(REFIID id, void** result) {
    *result = id == IID_IUnknown || id == IID_IDispatch || id == DIID__Scenara5Events ? this : nullptr;
    return *result ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP EventPrinter::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*,
                                  EXCEPINFO*, UINT*) {
    if (event == DISPID_MouseMove || event == DISPID_ChangeBackBuffer) return S_OK;  // too many to read

    BSTR name = nullptr;
    names_->GetDocumentation(event, &name, nullptr, nullptr, nullptr);
    std::printf("%ls", name);
    SysFreeString(name);
    // The last argument comes first.
    for (UINT left = arguments->cArgs; left > 0; --left) Print(arguments->rgvarg[left - 1]);
    std::printf("\n");
    std::fflush(stdout);
    return S_OK;
}

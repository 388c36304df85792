/*
 * Answers the IDispatch calls of a dual interface from the type information that describes it.
 * Name lookup and Invoke both go through TypeInfo(), which loads the description when it is first
 * needed and keeps it for the object's lifetime. The methods run inside Guard, so a load that
 * throws comes back to the caller as an HRESULT.
 */
#pragma once

#include "platform/com/module.h"
#include "platform/com/object.h"

namespace Platform {

// The IDispatch half of a dual interface, driven by the type library.
template <typename Interface>
class Dispatch : public Interface {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return Guard([&] { Required(count) = 1; });
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) override {
        return Guard([&] {
            Required(info) = nullptr;
            if (index != 0) throw ComError(DISP_E_BADINDEX);
            HandOut(TypeInfo(), info);
        });
    }

    STDMETHODIMP GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                               DISPID* ids) override {
        return Guard([&] { return TypeInfo()->GetIDsOfNames(&Required(names), count, &Required(ids)); });
    }

    STDMETHODIMP Invoke(DISPID member, REFIID /*reserved*/, LCID /*locale*/, WORD flags,
                        DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                        UINT* badArgument) override {
        return Guard([&] {
            // The called method may make the host drop its last reference; this one keeps the
            // object whole until the call has returned.
            const ComPtr<Interface> self(this);
            return TypeInfo()->Invoke(self.Get(), member, flags, &Required(arguments), result, exception,
                                      badArgument);
        });
    }

private:
    const ComPtr<ITypeInfo>& TypeInfo() {
        // A load that throws leaves the pointer null, so the next call tries again.
        if (!typeInfo_) typeInfo_ = LoadTypeInfo(__uuidof(Interface));
        return typeInfo_;
    }

    ComPtr<ITypeInfo> typeInfo_;
};

}  // namespace Platform

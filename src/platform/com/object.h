#pragma once

// Turns a class into a COM object. The class derives from its interfaces, leaves IUnknown alone and says
// which interfaces it has:
//
//     void* FindInterface(REFIID id) { return InterfaceOf<IFoo, IDispatch>(this, id); }

#include <atomic>
#include <utility>

#include "platform/com/module.h"
#include "platform/error.h"

namespace Platform {

// The object as whichever of the listed interfaces has that identifier, or null.
template <typename... Interfaces, typename Object>
void* InterfaceOf(Object* object, REFIID id) {
    void* found = nullptr;
    ((found = id == __uuidof(Interfaces) ? static_cast<Interfaces*>(object) : found), ...);
    return found;
}

// Adds identity, reference counting and aggregation to such a class. The module lock is the first base, so
// that it is the last thing to go.
template <typename Class>
class ComObject final : private ModuleLock, public Class {
public:
    // Answers the object's own IUnknown, which an aggregating object keeps.
    template <typename... Arguments>
    static ComPtr<IUnknown> CreateInner(IUnknown* outer, Arguments&&... arguments) {
        return &(new ComObject(outer, std::forward<Arguments>(arguments)...))->inner_;
    }

    template <typename... Arguments>
    static ComPtr<ComObject> Create(Arguments&&... arguments) {
        return new ComObject(nullptr, std::forward<Arguments>(arguments)...);
    }

    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        return outer_.QueryInterface(id, result);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return outer_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return outer_.Release(); }

private:
    class InnerUnknown final : public IUnknown {
    public:
        explicit InnerUnknown(ComObject& object) : object_(object) {}

        STDMETHODIMP QueryInterface(REFIID id, void** result) override {
            if (!result) return E_POINTER;
            *result = id == IID_IUnknown ? this : object_.FindInterface(id);
            if (!*result) return E_NOINTERFACE;
            static_cast<IUnknown*>(*result)->AddRef();
            return S_OK;
        }

        STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

        STDMETHODIMP_(ULONG) Release() override {
            const ULONG left = --references_;
            if (left == 0) Guard([&] { delete &object_; });
            return left;
        }

    private:
        ComObject& object_;
        std::atomic<ULONG> references_ = 0;
    };

    template <typename... Arguments>
    explicit ComObject(IUnknown* outer, Arguments&&... arguments)
        : Class(std::forward<Arguments>(arguments)...), inner_(*this), outer_(outer ? *outer : inner_) {}

    // A class whose clean-up calls out to others does it in FinalRelease, while it is still a whole object.
    ~ComObject() {
        if constexpr (requires { this->FinalRelease(); }) {
            inner_.AddRef();
            this->FinalRelease();
        }
    }

    InnerUnknown inner_;
    IUnknown& outer_;
};

// Hands a new reference, or null, to the caller of a COM method.
template <typename Interface, typename Source>
void HandOut(const ComPtr<Source>& object, Interface** result) {
    Required(result) = ComPtr<Source>(object).Detach();
}

}  // namespace Platform

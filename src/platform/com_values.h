#pragma once

#include <windows.h>

#include <oleauto.h>
#include <wrl/client.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/handles.h"

namespace Platform {

using Microsoft::WRL::ComPtr;

using UniqueBstr = Unique<BSTR, SysFreeString>;
using UniqueSafeArray = Unique<SAFEARRAY*, SafeArrayDestroy>;

// The Make functions throw E_OUTOFMEMORY rather than return null.
UniqueBstr MakeBstr(std::wstring_view text);
UniqueSafeArray MakeSafeArray(VARTYPE type, std::initializer_list<ULONG> counts);
UniqueSafeArray MakeSafeArray(std::span<const double> numbers);

// A host's string up to its first NUL. A null string is an empty one.
inline std::wstring_view TextOf(const wchar_t* text) {
    return text ? text : L"";
}

// The element counts of an array that has exactly `counts.size()` dimensions and the given element type.
// False for any other array, or none.
bool GetSafeArrayCounts(SAFEARRAY* array, VARTYPE type, ULONG elementSize, std::span<ULONG> counts);

// Owns a VARIANT and has its layout, so that an array of these serves as an argument list.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    explicit Variant(int value) : Variant(LONG{value}) {}
    explicit Variant(LONG value);
    explicit Variant(double value);
    explicit Variant(bool value);
    explicit Variant(std::wstring_view text);
    explicit Variant(const wchar_t* text) : Variant(TextOf(text)) {}
    explicit Variant(IUnknown* object);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() { VariantClear(this); }

    // Hands the value, and the duty to clear it, to the caller.
    VARIANT Detach() noexcept;
};

// The object's interface of the given kind, or null.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> result;
    if (!object || FAILED(object->QueryInterface(IID_PPV_ARGS(&result)))) return nullptr;
    return result;
}

// A new object of the class, or null.
template <typename Interface>
ComPtr<Interface> CreateObject(REFCLSID classId) {
    ComPtr<Interface> result;
    if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&result)))) return nullptr;
    return result;
}

template <typename Interface>
ComPtr<Interface> CreateObject(const wchar_t* progId) {
    CLSID classId;
    return SUCCEEDED(CLSIDFromProgID(progId, &classId)) ? CreateObject<Interface>(classId) : nullptr;
}

}  // namespace Platform

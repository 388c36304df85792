/*
 * Copies the host's value first, following a reference, and then converts the copy or checks its
 * type, so the host's own variant stays as it was. Failures surface as ComError, and only running
 * out of memory keeps its own code instead of becoming a type mismatch.
 */
#include "platform/variant_reading.h"

#include "platform/error.h"

namespace Platform {
namespace {

[[noreturn]] void ThrowMismatch(HRESULT cause = DISP_E_TYPEMISMATCH) {
    throw ComError(cause == E_OUTOFMEMORY ? cause : DISP_E_TYPEMISMATCH);
}

Variant Dereferenced(const VARIANT& value) {
    if ((value.vt & VT_BYREF) && !value.byref) ThrowMismatch();
    Variant result;
    const HRESULT copied = VariantCopyInd(&result, const_cast<VARIANT*>(&value));
    if (FAILED(copied)) ThrowMismatch(copied);
    return result;
}

Variant Converted(const VARIANT& value, VARTYPE type) {
    Variant result = Dereferenced(value);
    const HRESULT converted =
        VariantChangeTypeEx(&result, &result, LOCALE_INVARIANT, VARIANT_NOVALUEPROP, type);
    if (FAILED(converted)) ThrowMismatch(converted);
    return result;
}

bool IsNothing(const VARIANT& value) {
    return value.vt == VT_EMPTY || value.vt == VT_NULL;
}

}  // namespace

int IntOf(const VARIANT& value) {
    return Converted(value, VT_I4).lVal;
}

double DoubleOf(const VARIANT& value) {
    return Converted(value, VT_R8).dblVal;
}

std::uint32_t BitsOf(const VARIANT& value) {
    const double number = DoubleOf(value);
    // Negated so that NaN is refused as well. The detour through 64 signed bits lets -1 become
    // 0xFFFFFFFF, the same as 4294967295, as a negative double has no defined conversion to an
    // unsigned type.
    if (!(number >= INT32_MIN && number <= UINT32_MAX)) ThrowMismatch();
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
}

bool FlagOf(const VARIANT& value) {
    return DoubleOf(value) == VARIANT_TRUE;
}

std::wstring StringOf(const VARIANT& value) {
    const Variant plain = Dereferenced(value);
    if (IsNothing(plain)) return {};
    // A number is refused rather than written out as text.
    if (plain.vt != VT_BSTR) ThrowMismatch();
    return std::wstring(TextOf(plain.bstrVal));
}

ComPtr<IUnknown> ObjectOf(const VARIANT& value) {
    const Variant plain = Dereferenced(value);
    if (IsNothing(plain)) return nullptr;
    if (plain.vt != VT_UNKNOWN && plain.vt != VT_DISPATCH) ThrowMismatch();
    return plain.punkVal;
}

}  // namespace Platform

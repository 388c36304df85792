/*
 * Builds and checks the BSTR, SAFEARRAY and VARIANT values that cross the COM boundary. The Make
 * functions return owning handles, and a Variant owns whatever its constructor put in, until
 * Detach or the destructor.
 */
#include "platform/com_values.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/error.h"

namespace Platform {

// A new field or virtual function would break the layout that argument lists depend on.
static_assert(sizeof(Variant) == sizeof(VARIANT));

UniqueBstr MakeBstr(std::wstring_view text) {
    UniqueBstr result(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!result) throw ComError(E_OUTOFMEMORY);
    return result;
}

UniqueSafeArray MakeSafeArray(VARTYPE type, std::initializer_list<ULONG> counts) {
    std::vector<SAFEARRAYBOUND> bounds;
    // The second number is the lower bound, so indices start at zero.
    for (const ULONG count : counts) bounds.push_back({count, 0});
    UniqueSafeArray array(SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data()));
    if (!array) throw ComError(E_OUTOFMEMORY);
    return array;
}

UniqueSafeArray MakeSafeArray(std::span<const double> numbers) {
    UniqueSafeArray array = MakeSafeArray(VT_R8, {static_cast<ULONG>(numbers.size())});
    std::ranges::copy(numbers, static_cast<double*>(array->pvData));
    return array;
}

bool GetSafeArrayCounts(SAFEARRAY* array, VARTYPE type, ULONG elementSize, std::span<ULONG> counts) {
    VARTYPE actualType = VT_EMPTY;
    if (!array || SafeArrayGetDim(array) != counts.size() ||
        FAILED(SafeArrayGetVartype(array, &actualType)) || actualType != type ||
        SafeArrayGetElemsize(array) != elementSize) {
        return false;
    }
    // The descriptor lists the dimensions from the last to the first.
    const std::span<const SAFEARRAYBOUND> bounds(array->rgsabound, counts.size());
    // Filling from the back restores the order: for 2 rows of 3 columns the descriptor holds 3, 2
    // and counts becomes 2, 3.
    std::ranges::transform(bounds, counts.rbegin(), &SAFEARRAYBOUND::cElements);
    // Missing data is acceptable only when some dimension is zero and there is no element to read.
    return array->pvData || std::ranges::count(counts, 0U) > 0;
}

Variant::Variant(LONG value) : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(double value) : Variant() {
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(bool value) : Variant() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(std::wstring_view text) : Variant() {
    // The type is set after the string exists. If MakeBstr throws, the destructor still runs,
    // because the delegated constructor has finished, and it finds an empty value.
    bstrVal = MakeBstr(text).release();
    vt = VT_BSTR;
}

Variant::Variant(IUnknown* object) : Variant() {
    vt = VT_UNKNOWN;
    // The ComPtr adds a reference and Detach leaves it to the variant, whose clearing releases it.
    punkVal = ComPtr<IUnknown>(object).Detach();
}

Variant& Variant::operator=(Variant&& other) noexcept {
    Variant replaced(std::move(other));
    // Swaps the bare structures, since swapping Variants would call this operator again. The old
    // value is cleared along with the local.
    std::swap<VARIANT>(*this, replaced);
    return *this;
}

VARIANT Variant::Detach() noexcept {
    return std::exchange<VARIANT>(*this, {});
}

}  // namespace Platform

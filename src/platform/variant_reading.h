#pragma once

// Reads a host's VARIANT as the kind that is needed. Each function follows values passed by reference, and
// throws DISP_E_TYPEMISMATCH for what it cannot convert. A text that holds a number has a decimal point,
// whatever the locale.

#include <cstdint>
#include <string>

#include "platform/com_values.h"

namespace Platform {

int IntOf(const VARIANT& value);
double DoubleOf(const VARIANT& value);

// The 32 bits of a colour, whether the host thinks of them as signed or not.
std::uint32_t BitsOf(const VARIANT& value);

// True for VARIANT_TRUE, which is -1, and for nothing else.
bool FlagOf(const VARIANT& value);

// An empty or null value counts as an empty text, or as no object.
std::wstring StringOf(const VARIANT& value);
ComPtr<IUnknown> ObjectOf(const VARIANT& value);

}  // namespace Platform

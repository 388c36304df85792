#pragma once

#include <windows.h>

#include <msxml.h>

#include <string_view>

#include "platform/com_values.h"
#include "platform/error.h"

namespace Platform {

// A DOM call that fails has found nothing. But running out of memory must not pass for that: a default would
// take the place of what the text says.
inline bool Found(HRESULT result) {
    if (result == E_OUTOFMEMORY) throw ComError(result);
    return result == S_OK;
}

// Parses a text with MSXML, which opens no file for it. Null when it is not well formed or has a DOCTYPE.
ComPtr<IXMLDOMDocument> LoadXmlDocument(std::wstring_view text);

}  // namespace Platform

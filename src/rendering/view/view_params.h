#pragma once

// The view manager's settings as hosts reach them: by name, and through three small XML texts.

#include <string_view>

#include "platform/com_values.h"
#include "rendering/view/view_manager.h"

namespace ImageRendering {

// A name that cannot be written is ignored. A value that cannot be converted to what the name needs throws
// DISP_E_TYPEMISMATCH, and changes nothing.
void SetViewParam(CViewManager& view, std::wstring_view name, const VARIANT& value);

// Empty for a name that cannot be read.
Platform::Variant GetViewParam(const CViewManager& view, std::wstring_view name);

// Each gives false, and changes nothing, when the text does not load.
bool ReadRullersXml(CViewManager& view, std::wstring_view xml);
bool ReadGridOptionsXml(CViewManager& view, std::wstring_view xml);
bool ReadRenderModesXml(CViewManager& view, std::wstring_view xml);

}  // namespace ImageRendering

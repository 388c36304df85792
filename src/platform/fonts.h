#pragma once

#include <memory>

#include "platform/gdi_plus.h"

namespace Platform {

// A font of the family, or else of the generic sans-serif one, with its em size in pixels. When neither can
// be had, its last status says so, and GDI+ draws nothing with it.
std::unique_ptr<Gdiplus::Font> MakeFont(const wchar_t* family, float size,
                                        int style = Gdiplus::FontStyleRegular);

}  // namespace Platform

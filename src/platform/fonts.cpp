#include "platform/fonts.h"

#include <string>

namespace Platform {
namespace {

// FontFamily::GenericSansSerif would keep its answer beyond the shutdown of GDI+.
std::wstring GenericFamilyName() {
    wchar_t name[LF_FACESIZE] = {};
    Gdiplus::GpFontFamily* family = nullptr;
    if (Gdiplus::DllExports::GdipGetGenericFontFamilySansSerif(&family) == Gdiplus::Ok) {
        Gdiplus::DllExports::GdipGetFamilyName(family, name, LANG_NEUTRAL);
    }
    return name;
}

std::unique_ptr<Gdiplus::Font> FontOfFamily(const wchar_t* name, float size, int style) {
    const Gdiplus::FontFamily family(name);
    return std::make_unique<Gdiplus::Font>(&family, size, style, Gdiplus::UnitPixel);
}

}  // namespace

std::unique_ptr<Gdiplus::Font> MakeFont(const wchar_t* family, float size, int style) {
    auto font = FontOfFamily(family, size, style);
    return font && font->IsAvailable() ? std::move(font)
                                       : FontOfFamily(GenericFamilyName().c_str(), size, style);
}

}  // namespace Platform

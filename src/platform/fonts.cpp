/*
 * Picks a substitute font family by asking GDI+ for its generic sans serif, then for the first
 * installed family.
 */
#include "platform/fonts.h"

#include "platform/gdi_plus.h"
#include "platform/handles.h"

namespace Platform {

using namespace Gdiplus;

// Asks GDI+ afresh: FontFamily::GenericSansSerif keeps its answer beyond a GdiplusShutdown.
std::wstring FallbackFontFamily() {
    // Zeroed, so that the result is an empty string when neither attempt fills it in.
    wchar_t name[LF_FACESIZE] = {};
    GpFontFamily* generic = nullptr;
    if (DllExports::GdipGetGenericFontFamilySansSerif(&generic) == Ok) {
        const Unique<GpFontFamily*, DllExports::GdipDeleteFontFamily> owner(generic);
        DllExports::GdipGetFamilyName(generic, name, LANG_NEUTRAL);
        return name;
    }
    FontFamily first;
    int found = 0;
    if (InstalledFontCollection().GetFamilies(1, &first, &found) == Ok && found > 0) {
        first.GetFamilyName(name);
    }
    return name;
}

}  // namespace Platform

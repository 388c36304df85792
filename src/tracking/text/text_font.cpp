#include "tracking/text/text_font.h"

#include <cmath>

namespace Tracking {
namespace {

using namespace Gdiplus;

// Below this a font has no reliable metrics; above it, rasterising one glyph takes tens of megabytes.
constexpr double kSmallestEm = 1;
constexpr double kLargestEm = 2048;

// What GDI+ leaves free before and after a run.
constexpr double kMarginPerEm = 1.0 / 6;

constexpr double kPointsPerInch = 72;

std::wstring NameOf(GpFontFamily* family) {
    wchar_t name[LF_FACESIZE] = {};
    DllExports::GdipGetFamilyName(family, name, LANG_NEUTRAL);
    return name;
}

// Asks GDI+ afresh: FontFamily::GenericSansSerif keeps its answer beyond a GdiplusShutdown.
std::wstring FallbackFamily() {
    GpFontFamily* family = nullptr;
    if (DllExports::GdipGetGenericFontFamilySansSerif(&family) == Ok) {
        const Platform::Unique<GpFontFamily*, DllExports::GdipDeleteFontFamily> owner(family);
        return NameOf(family);
    }
    FontFamily first;
    int found = 0;
    wchar_t name[LF_FACESIZE] = {};
    if (InstalledFontCollection().GetFamilies(1, &first, &found) == Ok && found > 0)
        first.GetFamilyName(name);
    return name;
}

// In ems.
double FontLineHeight(const FontFamily& family, int style) {
    const double em = family.GetEmHeight(style);
    return em == 0 ? 0 : (family.GetCellAscent(style) + family.GetCellDescent(style)) / em;
}

}  // namespace

CTextFont::CTextFont(const TextStyle& style, double em) : style_(style.FontStyle()), family_(style.fontName) {
    if (!CreateTextFont(kOrdinaryEm)) family_ = FallbackFamily();
    lineHeightPerEm_ = FontLineHeight(FontFamily(family_.c_str()), style_);
    Resize({em, em});
}

void CTextFont::Resize(EmSize em) {
    const auto isUsable = [](double size) { return std::isnormal(size) && size > 0; };
    font_.reset();
    em_ = isUsable(em.width) && isUsable(em.height) ? em : EmSize{};
    if (em_.height == 0) return;

    // Glyphs are rounded to the pixels of their size, so what is drawn must be measured just as it is drawn.
    graphics_.ResetTransform();
    if (HasDrawableSize()) graphics_.ScaleTransform(Widening(), 1);
    const double createdEm = HasDrawableSize() ? em.height : kOrdinaryEm;
    pixelsPerUnit_ = em.width / createdEm;
    CreateTextFont(createdEm);
}

double CTextFont::Width(std::wstring_view run) const {
    if (!font_ || run.empty()) return 0;
    RectF bounds;
    graphics_.MeasureString(run.data(), static_cast<int>(run.size()), &*font_, RectF(), &format_, &bounds);
    return bounds.Width * pixelsPerUnit_;
}

double CTextFont::GapOffset(std::wstring_view line, size_t column) const {
    const double margin = em_.width * kMarginPerEm;
    return std::max(Width(line.substr(0, column)) - margin, margin);
}

void CTextFont::Draw(Graphics& graphics, std::wstring_view run, PointF origin, const Brush& brush) const {
    if (!font_ || !HasDrawableSize()) return;
    const GraphicsState state = graphics.Save();
    graphics.TranslateTransform(origin.X, origin.Y);
    graphics.ScaleTransform(Widening(), 1);
    graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    graphics.DrawString(run.data(), static_cast<int>(run.size()), &*font_, PointF(), &format_, &brush);
    graphics.Restore(state);
}

bool CTextFont::CreateTextFont(double em) {
    if (family_.empty()) return false;
    const FontFamily family(family_.c_str());
    font_.emplace(&family, static_cast<float>(em), style_, UnitPixel);
    if (font_->GetLastStatus() != Ok) font_.reset();
    return font_.has_value();
}

bool CTextFont::HasDrawableSize() const {
    return std::min(em_.width, em_.height) >= kSmallestEm && std::max(em_.width, em_.height) <= kLargestEm;
}

double MinimumSide(const TextStyle& style) {
    const Platform::WindowDC screen = Platform::GetWindowClientDC(nullptr);
    return static_cast<double>(style.fontSize) * GetDeviceCaps(screen.get(), LOGPIXELSY) / kPointsPerInch;
}

}  // namespace Tracking

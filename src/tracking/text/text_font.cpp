/*
 * Measures and draws runs of text with a GDI+ font that may be created at another size than the
 * one shown. The constructor settles the family and its metrics in ems, then Resize picks the
 * glyph form, creates the font and sets the scale from its units to pixels. Width and Draw both
 * depend on that scale, so size and form must change through Resize alone. Without a font, Width
 * answers 0 and Draw does nothing.
 */
#include "tracking/text/text_font.h"

#include <cmath>

#include "platform/fonts.h"
#include "tracking/drawing.h"

namespace Tracking {
namespace {

using namespace Gdiplus;

// Below this a font has no reliable metrics.
constexpr double kSmallestEm = 1;
// Rasterising one glyph of this size takes tens of megabytes.
constexpr double kLargestRasterisedEm = 2048;

// What GDI+ leaves free before and after a run.
constexpr double kMarginPerEm = 1.0 / 6;

// The thickness of an underline or a strikeout, and how far its top lies above the baseline.
constexpr double kRulePerEm = 1.0 / 16;
constexpr double kUnderlinePerEm = -0.08;
constexpr double kStrikeoutPerEm = 0.3;

constexpr double kPointsPerInch = 72;

// The smaller side is held to the lower limit and the larger side to the upper, so text squeezed
// very narrow fails even if it is tall.
bool IsDrawable(EmSize em, double largestEm) {
    return std::min(em.width, em.height) >= kSmallestEm && std::max(em.width, em.height) <= largestEm;
}

// In ems.
double FontLineHeight(const FontFamily& family, int style) {
    const double em = family.GetEmHeight(style);
    // GDI+ gives metrics in design units, and an em height of 0 when it cannot supply them. With
    // em 2000, ascent 1800 and descent 400 the result is 1.1.
    return em == 0 ? 0 : (family.GetCellAscent(style) + family.GetCellDescent(style)) / em;
}

double FontAscent(const FontFamily& family, int style) {
    const double em = family.GetEmHeight(style);
    return em == 0 ? 0 : family.GetCellAscent(style) / em;
}

}  // namespace

// Bold with underline, 1 + 4, splits into style_ 1 and rules_ 4. The initializer of rules_ reads
// style_, so style_ must stay declared before it.
CTextFont::CTextFont(const TextStyle& style, double em)
    : style_(style.FontStyle() & FontStyleBoldItalic),
      rules_(style.FontStyle() & ~style_),
      family_(style.fontName) {
    // This font is only a trial of the family and style; Resize replaces it below.
    if (!CreateTextFont(kOrdinaryEm)) family_ = Platform::FallbackFontFamily();
    const FontFamily family(family_.c_str());
    lineHeightPerEm_ = FontLineHeight(family, style_);
    ascentPerEm_ = FontAscent(family, style_);
    Resize({em, em}, GlyphForm::kRasterised);
}

void CTextFont::Resize(EmSize em, GlyphForm form) {
    const auto isUsable = [](double size) { return std::isnormal(size) && size > 0; };
    // Dropped first, so that an unusable size cannot leave a font of the previous size behind.
    font_.reset();
    em_ = isUsable(em.width) && isUsable(em.height) ? em : EmSize{};
    if (em_.height == 0) return;

    form_ = IsDrawable(em, kLargestRasterisedEm) ? form : GlyphForm::kOutline;
    const double createdEm = form_ == GlyphForm::kRasterised ? em.height : kOrdinaryEm;
    // For an em of 30 by 20, rasterised glyphs are created at 20 with scale (1.5, 1), and outlines
    // at 100 with scale (0.3, 0.2).
    scale_ = PointXY{em.width, em.height} / createdEm;
    CreateTextFont(createdEm);

    // Rasterised glyphs must be measured under the transform that they are drawn with.
    graphics_.ResetTransform();
    // The font already has the full height, so only the width is stretched.
    if (form_ == GlyphForm::kRasterised) graphics_.ScaleTransform(static_cast<float>(scale_.x), 1);
}

double CTextFont::Width(std::wstring_view run) const {
    if (!font_ || run.empty()) return 0;
    RectF bounds;
    graphics_.MeasureString(run.data(), static_cast<int>(run.size()), &*font_, RectF(), &format_, &bounds);
    // The bounds are in the font's own units: 250 measured at scale 0.3 is 75 pixels.
    return bounds.Width * scale_.x;
}

double CTextFont::GapOffset(std::wstring_view line, size_t column) const {
    const double margin = em_.width * kMarginPerEm;
    // The width holds a margin on both sides, and only the right one is taken off: with margin 10,
    // a prefix measuring 95 puts the gap at 85. Column 0 measures 0, and the maximum lifts it to
    // the left margin.
    return std::max(Width(line.substr(0, column)) - margin, margin);
}

void CTextFont::Draw(Graphics& graphics, std::wstring_view run, const PointF& origin,
                     const Brush& brush) const {
    if (!font_ || !IsDrawable(em_, kDrawingLimit)) return;
    const GraphicsState state = graphics.Save();
    // GDI+ prepends each transform, so the scale applies to the run but not to the origin.
    // Swapping the two calls would scale the origin too.
    graphics.TranslateTransform(origin.X, origin.Y);
    graphics.ScaleTransform(static_cast<float>(scale_.x), static_cast<float>(scale_.y));
    if (form_ == GlyphForm::kRasterised) {
        graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
        graphics.DrawString(run.data(), static_cast<int>(run.size()), &*font_, PointF(), &format_, &brush);
    } else {
        FillOutlines(graphics, run, brush);
    }
    if (rules_) DrawRules(graphics, run, brush);
    graphics.Restore(state);
}

bool CTextFont::CreateTextFont(double em) {
    if (family_.empty()) return false;
    const FontFamily family(family_.c_str());
    font_.emplace(&family, static_cast<float>(em), style_, UnitPixel);
    // GDI+ reports a failed construction through the status, not by an exception.
    if (font_->GetLastStatus() != Ok) font_.reset();
    return font_.has_value();
}

void CTextFont::FillOutlines(Graphics& graphics, std::wstring_view run, const Brush& brush) const {
    // Centred on its measured width, the run lands in place whether or not AddString leaves a margin.
    const auto width = static_cast<float>(Width(run) / scale_.x);
    // A copy, because centring format_ itself would also shift what Draw and Width do with it.
    StringFormat format(&format_);
    format.SetAlignment(StringAlignmentCenter);
    const FontFamily family(family_.c_str());
    // Winding fill keeps overlapping contours solid, where alternate fill would leave holes.
    GraphicsPath path(FillModeWinding);
    // For width 80 the rectangle runs from -40 to 120, so its centre is 40, the middle of the run.
    path.AddString(run.data(), static_cast<int>(run.size()), &family, style_, font_->GetSize(),
                   RectF(-width / 2, 0, 2 * width, 0), &format);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.FillPath(&brush, &path);
}

// Not every GDI+ draws these, or does so for both forms of glyph.
void CTextFont::DrawRules(Graphics& graphics, std::wstring_view run, const Brush& brush) const {
    const double em = font_->GetSize();
    const double margin = em * kMarginPerEm;
    const double length = Width(run) / scale_.x - 2 * margin;
    // At scale 0.1 a rule of 6.25 units would be 0.625 pixels thick; 1 / 0.1 = 10 units makes it a
    // whole pixel.
    const double thickness = std::max(em * kRulePerEm, 1 / scale_.y);
    const auto drawRule = [&](double aboveBaseline) {
        // With ascent 0.9 and em 100 the baseline is at 90, an underline starts at 98 and a
        // strikeout at 60.
        const double top = (ascentPerEm_ - aboveBaseline) * em;
        graphics.FillRectangle(&brush, static_cast<float>(margin), static_cast<float>(top),
                               static_cast<float>(length), static_cast<float>(thickness));
    };
    if (rules_ & FontStyleUnderline) drawRule(kUnderlinePerEm);
    if (rules_ & FontStyleStrikeout) drawRule(kStrikeoutPerEm);
}

double MinimumSide(const TextStyle& style) {
    const Platform::WindowDC screen = Platform::GetWindowClientDC(nullptr);
    // A size of 12 at 96 dots per inch gives 12 * 96 / 72 = 16 pixels.
    return static_cast<double>(style.fontSize) * GetDeviceCaps(screen.get(), LOGPIXELSY) / kPointsPerInch;
}

}  // namespace Tracking

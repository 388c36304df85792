#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi_plus.h"
#include "platform/handles.h"
#include "tracking/geometry.h"
#include "tracking/text/text_style.h"

namespace Tracking {

// The size of a font in pixels. Only stretched text has a width that differs from its height.
struct EmSize {
    double width;
    double height;
};

// Rasterised glyphs look best, but their widths are rounded to whole pixels. Outlines scale exactly.
enum class GlyphForm { kRasterised, kOutline };

// The font of a text style at some size, and its measurements. It measures on a surface of its own, so it
// serves between paints too. It must not outlive GDI+: make one where it is needed.
class CTextFont {
public:
    // Large enough that the rounding of glyphs to pixels does not show in measurements.
    static constexpr double kOrdinaryEm = 100;

    // A family that is not installed, or lacks the style, gives way to a sans-serif one.
    CTextFont(const TextStyle& style, double em);
    explicit CTextFont(const TextStyle& style) : CTextFont(style, style.fontSize) {}

    void Resize(EmSize em, GlyphForm form);
    EmSize Em() const { return em_; }

    // False for a size that is not positive and finite. Such a font measures everything as 0.
    bool IsValid() const { return font_.has_value(); }

    // Ascent plus descent.
    double LineHeight() const { return lineHeightPerEm_ * em_.height; }

    // Counts trailing spaces, and the margin that GDI+ leaves on each side of any run but an empty one.
    double Width(std::wstring_view run) const;
    // From the start of a line to the gap before the given column.
    double GapOffset(std::wstring_view line, size_t column) const;

    // Takes the top-left corner of the run's margin. Glyphs below a pixel or beyond any screen are left out.
    void Draw(Gdiplus::Graphics& graphics, std::wstring_view run, const Gdiplus::PointF& origin,
              const Gdiplus::Brush& brush) const;

private:
    bool CreateTextFont(double em);
    void FillOutlines(Gdiplus::Graphics& graphics, std::wstring_view run, const Gdiplus::Brush& brush) const;
    void DrawRules(Gdiplus::Graphics& graphics, std::wstring_view run, const Gdiplus::Brush& brush) const;

    const int style_;  // bold and italic
    const int rules_;  // underline and strikeout
    std::wstring family_;
    double lineHeightPerEm_ = 0;
    double ascentPerEm_ = 0;
    EmSize em_{};
    GlyphForm form_ = GlyphForm::kRasterised;
    PointXY scale_;  // from the size of font_ to em_
    Platform::UniqueMemoryDC dc_{CreateCompatibleDC(nullptr)};
    Gdiplus::Graphics graphics_{dc_.get()};
    Gdiplus::StringFormat format_{Gdiplus::StringFormatFlagsMeasureTrailingSpaces};
    std::optional<Gdiplus::Font> font_;
};

// The font size taken as points, in screen pixels: the least side of a box that follows its text or is
// resized by hand.
double MinimumSide(const TextStyle& style);

}  // namespace Tracking

#include "text_drawing.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "platform/fonts.h"

using namespace Gdiplus;

namespace Transforms {
namespace {

// In pixels. The time that GDI+ takes grows with a figure's whole size, not with what shows of it.
constexpr float kReach = 1 << 15;

// Beyond these a line is filled as an outline: rasterising it whole could take gigabytes.
constexpr float kLargestRasterEm = 256;
constexpr float kLongestRasterLine = 4096;

// Shares of a line's height.
constexpr float kUnderlineDepth = 0.9f;
constexpr float kStrikeoutDepth = 0.55f;

constexpr float kNarrowestGlyphPerEm = 1.0f / 8;  // keeps the search for a line's end short
constexpr float kRulePerEm = 1.0f / 16;
constexpr float kMarginPerEm = 1.0f / 6;  // what GDI+ leaves free before and after a line

bool IsDrawableLength(float length) {
    return length >= 1 && length <= kReach;
}

bool IsDrawable(const RectF& rect) {
    return IsDrawableLength(rect.Width) && IsDrawableLength(rect.Height) && std::abs(rect.X) <= kReach &&
           std::abs(rect.Y) <= kReach;
}

RectF RectInPixels(const TextTransform& transform, SIZE frame) {
    const RectF& rect = transform.rect;
    if (transform.metric == Metric::kPixels) return rect;
    return {rect.X * frame.cx, rect.Y * frame.cy, rect.Width * frame.cx, rect.Height * frame.cy};
}

int GlyphStyleOf(const TextTransform& transform) {
    return transform.fontStyle & FontStyleBoldItalic;
}

std::wstring FamilyNameFor(const TextTransform& transform) {
    const bool installed = FontFamily(transform.fontName.c_str()).IsStyleAvailable(GlyphStyleOf(transform));
    return installed ? transform.fontName : Platform::FallbackFontFamily();
}

float AlignedOffset(StringAlignment alignment, float spare) {
    if (alignment == StringAlignmentNear) return 0;
    return alignment == StringAlignmentCenter ? spare / 2 : spare;
}

// Places the lines and rules them itself: not every GDI+ draws an underline, or tells where its lines are.
class TextPainter {
public:
    TextPainter(Graphics& graphics, const TextTransform& transform, const RectF& rect)
        : graphics_(graphics),
          transform_(transform),
          rect_(rect),
          family_(FamilyNameFor(transform).c_str()),
          brush_(transform.color) {}

    bool Draw() {
        graphics_.SetTextRenderingHint(TextRenderingHintAntiAlias);
        const float em = transform_.fontSize > 0 ? transform_.fontSize : FittingEm();
        if (!IsDrawableLength(em) || !SetEm(em)) return false;

        Matrix turn;
        turn.RotateAt(std::fmod(transform_.degrees, 360.0f),
                      {rect_.X + rect_.Width / 2, rect_.Y + rect_.Height / 2});
        graphics_.SetTransform(&turn);
        graphics_.SetClip(rect_);

        // Hinting follows the transform, so the lines are measured under it.
        const std::vector<Line> lines = BreakLines();
        const float lineHeight = font_->GetHeight(&graphics_);
        float top = rect_.Y + AlignedOffset(transform_.vertical, rect_.Height - lines.size() * lineHeight);
        for (const Line& line : lines) {
            const float left = rect_.X + AlignedOffset(transform_.horizontal, rect_.Width - line.width);
            const RectF box(left, top, line.width, lineHeight);
            if (!line.text.empty() && box.IntersectsWith(rect_)) DrawLine(line.text, box);
            top += lineHeight;
        }
        return true;
    }

private:
    struct Line {
        std::wstring_view text;
        float width;
    };

    bool SetEm(float em) {
        return font_.emplace(&family_, em, GlyphStyleOf(transform_), UnitPixel).GetLastStatus() == Ok;
    }

    RectF Measure(std::wstring_view text) const {
        RectF bounds;
        graphics_.MeasureString(text.data(), static_cast<int>(text.size()), &*font_, PointF(), &bounds);
        return bounds;
    }

    // The size at which the text, unwrapped, just fits into the rectangle.
    float FittingEm() {
        constexpr float kMeasuredEm = 100;
        constexpr float kAllowanceForHinting = 0.95f;
        SetEm(kMeasuredEm);
        const RectF needed = Measure(transform_.text);
        if (needed.IsEmptyArea()) return kMeasuredEm;
        const float scale = std::min(rect_.Width / needed.Width, rect_.Height / needed.Height);
        return kMeasuredEm * scale * kAllowanceForHinting;
    }

    // Up to the last space that fits or, without one, as much of the word as does. Never nothing.
    std::wstring_view FirstLineOf(std::wstring_view paragraph) const {
        const auto fits = [&](size_t length) {
            return Measure(paragraph.substr(0, length)).Width <= rect_.Width;
        };
        const auto most = static_cast<size_t>(rect_.Width / (font_->GetSize() * kNarrowestGlyphPerEm)) + 1;
        const size_t longest = std::min(paragraph.size(), most);
        if (longest == paragraph.size() && fits(longest)) return paragraph;
        const auto lengths = std::views::iota(size_t{2}, longest + 1);
        const size_t length = 1 + (std::ranges::partition_point(lengths, fits) - lengths.begin());
        const size_t space = paragraph.rfind(L' ', length);
        return paragraph.substr(0, space == paragraph.npos ? length : space + 1);
    }

    std::vector<Line> BreakLines() const {
        std::vector<Line> lines;
        for (const auto piece : std::views::split(transform_.text, L'\n')) {
            std::wstring_view rest(piece.begin(), piece.end());
            do {
                const std::wstring_view line = FirstLineOf(rest);
                const std::wstring_view inked = line.substr(0, line.find_last_not_of(L' ') + 1);
                lines.push_back({inked, Measure(inked).Width});
                rest.remove_prefix(line.size());
            } while (!rest.empty());
        }
        return lines;
    }

    void DrawLine(std::wstring_view text, const RectF& box) {
        const int length = static_cast<int>(text.size());
        const float em = font_->GetSize();
        if (em <= kLargestRasterEm && box.Width <= kLongestRasterLine) {
            graphics_.DrawString(text.data(), length, &*font_, PointF(box.X, box.Y), &brush_);
        } else {
            const StringFormat format;
            GraphicsPath outline(FillModeWinding);
            outline.AddString(text.data(), length, &family_, font_->GetStyle(), em, PointF(box.X, box.Y),
                              &format);
            graphics_.SetSmoothingMode(SmoothingModeAntiAlias);
            graphics_.FillPath(&brush_, &outline);
        }
        if (transform_.fontStyle & FontStyleUnderline) DrawRule(box, kUnderlineDepth);
        if (transform_.fontStyle & FontStyleStrikeout) DrawRule(box, kStrikeoutDepth);
    }

    void DrawRule(const RectF& box, float depth) {
        const float margin = font_->GetSize() * kMarginPerEm;
        graphics_.FillRectangle(&brush_, box.X + margin, box.Y + box.Height * depth, box.Width - 2 * margin,
                                std::max(font_->GetSize() * kRulePerEm, 1.0f));
    }

    Graphics& graphics_;
    const TextTransform& transform_;
    const RectF rect_;
    const FontFamily family_;
    const SolidBrush brush_;
    std::optional<Font> font_;
};

}  // namespace

bool DrawTextInto(IPixelFrame& frame, const TextTransform& transform) {
    const Platform::FrameFormat format = Platform::FormatOf(frame);
    const std::span<std::uint32_t> pixels = Platform::PixelsOf(frame, format);
    const RectF rect = RectInPixels(transform, format.size);
    if (pixels.empty() || !IsDrawable(rect) || !std::isfinite(transform.degrees)) return false;

    const auto [width, height] = format.size;
    const auto topRow = format.IsBottomUp() ? pixels.last(width) : pixels.first(width);
    const int stride = static_cast<int>(topRow.size_bytes()) * (format.IsBottomUp() ? -1 : 1);
    Bitmap bitmap(width, height, stride, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(topRow.data()));
    Graphics graphics(&bitmap);
    return TextPainter(graphics, transform, rect).Draw();
}

}  // namespace Transforms

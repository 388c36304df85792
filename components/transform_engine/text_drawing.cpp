#include "text_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <vector>

#include "platform/fonts.h"

using namespace Gdiplus;

namespace Transforms {
namespace {

// In pixels. The time that GDI+ takes grows with a figure's whole size, not with what shows of it.
constexpr float kLargestEm = 1 << 15;

// Beyond this glyphs are filled as outlines: rasterising them could take gigabytes.
constexpr float kLargestRasterEm = 256;

// GDI+ takes time by the square of a run's length, so it gets a line in pieces of about this many pixels and
// at most this many characters.
constexpr float kPieceWidth = 4096;
constexpr float kLongestPiece = 256;

// Shares of a line's height.
constexpr float kUnderlineDepth = 0.9f;
constexpr float kStrikeoutDepth = 0.55f;

constexpr float kNarrowestGlyphPerEm = 1.0f / 8;  // keeps the search for a line's end short
constexpr float kRulePerEm = 1.0f / 16;
constexpr float kMarginPerEm = 1.0f / 6;  // what GDI+ leaves free before and after a line

bool IsDrawable(const Box& rect) {
    return rect.Width() >= 1 && rect.Height() >= 1 && std::isfinite(rect.Width() + rect.Height());
}

Box RectInPixels(const TextTransform& transform, SIZE frame) {
    const Box& rect = transform.rect;
    if (transform.metric == Metric::kPixels) return rect;
    return {rect.left * frame.cx, rect.top * frame.cy, rect.right * frame.cx, rect.bottom * frame.cy};
}

Box Intersection(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

struct Position {
    double x;
    double y;
};

// Where a point of the frame lies beside the upright text, which is turned about the centre of its rectangle.
Position Unturned(Position point, const Box& rect, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const Position center{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const Position arm{point.x - center.x, point.y - center.y};
    return {center.x + arm.x * std::cos(angle) + arm.y * std::sin(angle),
            center.y - arm.x * std::sin(angle) + arm.y * std::cos(angle)};
}

// Bounds the part of the rectangle that falls on the frame; inside out when none does.
Box VisiblePart(const Box& rect, double degrees, SIZE frame) {
    Box bounds{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const double x : {0L, frame.cx}) {
        for (const double y : {0L, frame.cy}) {
            const Position corner = Unturned({x, y}, rect, degrees);
            bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y),
                      std::max(bounds.right, corner.x), std::max(bounds.bottom, corner.y)};
        }
    }
    return Intersection(bounds, rect);
}

int GlyphStyleOf(const TextTransform& transform) {
    return transform.fontStyle & FontStyleBoldItalic;
}

std::wstring FamilyNameFor(const TextTransform& transform) {
    const bool installed = FontFamily(transform.fontName.c_str()).IsStyleAvailable(GlyphStyleOf(transform));
    return installed ? transform.fontName : Platform::FallbackFontFamily();
}

double AlignedOffset(StringAlignment alignment, double spare) {
    if (alignment == StringAlignmentNear) return 0;
    return alignment == StringAlignmentCenter ? spare / 2 : spare;
}

// Places the lines and rules them itself: not every GDI+ draws an underline, or tells where its lines are.
class TextPainter {
public:
    TextPainter(Graphics& graphics, const TextTransform& transform, const Box& rect, SIZE frame)
        : graphics_(graphics),
          transform_(transform),
          rect_(rect),
          degrees_(std::fmod(transform.degrees, 360.0f)),
          origin_(Unturned({0, 0}, rect, degrees_)),
          visible_(VisiblePart(rect, degrees_, frame)),
          family_(FamilyNameFor(transform).c_str()),
          brush_(transform.color) {}

    bool Draw() {
        graphics_.SetTextRenderingHint(TextRenderingHintAntiAlias);
        const double em = transform_.fontSize > 0 ? transform_.fontSize : FittingEm();
        if (!(em >= 1 && em <= kLargestEm) || !SetEm(static_cast<float>(em))) return false;
        if (!Shows(rect_)) return true;

        graphics_.RotateTransform(degrees_);
        graphics_.SetClip(ToGraphics(visible_));

        // Hinting follows the transform, so the lines are measured under it.
        const std::vector<std::wstring_view> lines = BreakLines();
        const double lineHeight = font_->GetHeight(&graphics_);
        const double height = lineHeight * static_cast<double>(lines.size());
        double top = rect_.top + AlignedOffset(transform_.vertical, rect_.Height() - height);
        for (const std::wstring_view line : lines) {
            if (!line.empty() && Shows({rect_.left, top, rect_.right, top + lineHeight})) {
                const double width = Width(line);
                const double left = rect_.left + AlignedOffset(transform_.horizontal, rect_.Width() - width);
                DrawLine(line, {left, top, left + width, top + lineHeight});
            }
            top += lineHeight;
        }
        return true;
    }

private:
    // Glyphs reach out of their box, but by less than an em.
    bool Shows(const Box& box) const {
        const Box common = Intersection(box, visible_);
        return visible_.Width() > 0 && visible_.Height() > 0 &&
               std::min(common.Width(), common.Height()) > -font_->GetSize();
    }

    // GDI+ counts in floats, so its origin stays at the corner of the frame, where numbers are small.
    RectF ToGraphics(const Box& box) const {
        return {static_cast<float>(box.left - origin_.x), static_cast<float>(box.top - origin_.y),
                static_cast<float>(box.Width()), static_cast<float>(box.Height())};
    }

    bool SetEm(float em) {
        return font_.emplace(&family_, em, GlyphStyleOf(transform_), UnitPixel).GetLastStatus() == Ok;
    }

    RectF Measure(std::wstring_view text, const StringFormat* format = nullptr) const {
        RectF bounds;
        graphics_.MeasureString(text.data(), static_cast<int>(text.size()), &*font_, PointF(), format,
                                &bounds);
        return bounds;
    }

    double Margin() const { return font_->GetSize() * kMarginPerEm; }

    // Ends after a space where it can, and never inside a surrogate pair.
    std::wstring_view FirstPieceOf(std::wstring_view text) const {
        const auto most =
            static_cast<size_t>(std::clamp(kPieceWidth / font_->GetSize(), 1.0f, kLongestPiece));
        if (text.size() <= most) return text;
        const size_t space = text.substr(0, most).rfind(L' ');
        return text.substr(0, space != text.npos ? space + 1 : most + IS_LOW_SURROGATE(text[most]));
    }

    // How far the next piece starts from this one.
    double Advance(std::wstring_view piece) const {
        const StringFormat format(StringFormatFlagsMeasureTrailingSpaces);
        return Measure(piece, &format).Width - 2 * Margin();
    }

    double Width(std::wstring_view line) const {
        for (double before = 0;;) {
            const std::wstring_view piece = FirstPieceOf(line);
            if (piece.size() == line.size()) return before + Measure(piece).Width;
            before += Advance(piece);
            line.remove_prefix(piece.size());
        }
    }

    // The size at which the text, unwrapped, just fits into the rectangle.
    double FittingEm() {
        constexpr float kMeasuredEm = 100;
        constexpr double kAllowanceForHinting = 0.95;
        if (!SetEm(kMeasuredEm)) return 0;
        double width = 0;
        for (const auto paragraph : std::views::split(transform_.text, L'\n')) {
            width = std::max(width, Width({paragraph.begin(), paragraph.end()}));
        }
        if (width <= 0) return kMeasuredEm;

        const auto breaks = std::ranges::count(transform_.text, L'\n') - transform_.text.ends_with(L'\n');
        const double oneLine = Measure(L"x").Height;
        const double height = oneLine + (Measure(L"x\nx").Height - oneLine) * static_cast<double>(breaks);
        return kMeasuredEm * std::min(rect_.Width() / width, rect_.Height() / height) * kAllowanceForHinting;
    }

    // How many characters of the piece fit into the room.
    size_t CountFitting(std::wstring_view piece, double room) const {
        const auto fits = [&](size_t length) { return Measure(piece.substr(0, length)).Width <= room; };
        const double most = std::max(room, 0.0) / (font_->GetSize() * kNarrowestGlyphPerEm) + 1;
        const auto longest = static_cast<size_t>(std::min(most, static_cast<double>(piece.size())));
        if (longest == piece.size() && fits(longest)) return longest;
        const auto lengths = std::views::iota(size_t{1}, longest + 1);
        return std::ranges::partition_point(lengths, fits) - lengths.begin();
    }

    // Up to the last space that fits or, without one, as much of the word as does. Never nothing.
    std::wstring_view FirstLineOf(std::wstring_view paragraph) const {
        size_t length = 0;
        for (double room = rect_.Width();;) {
            const std::wstring_view piece = FirstPieceOf(paragraph.substr(length));
            const size_t fitting = CountFitting(piece, room);
            length += fitting;
            if (length == paragraph.size()) return paragraph;
            if (fitting < piece.size()) break;
            room -= Advance(piece);
        }
        length = std::max<size_t>(length, 1);
        const size_t space = paragraph.rfind(L' ', length);
        return paragraph.substr(0, space == paragraph.npos ? length : space + 1);
    }

    // Without their trailing spaces.
    std::vector<std::wstring_view> BreakLines() const {
        std::vector<std::wstring_view> lines;
        for (const auto paragraph : std::views::split(transform_.text, L'\n')) {
            std::wstring_view rest(paragraph.begin(), paragraph.end());
            do {
                const std::wstring_view line = FirstLineOf(rest);
                lines.push_back(line.substr(0, line.find_last_not_of(L' ') + 1));
                rest.remove_prefix(line.size());
            } while (!rest.empty());
        }
        return lines;
    }

    void DrawLine(std::wstring_view line, const Box& box) {
        for (double left = box.left; !line.empty();) {
            const std::wstring_view piece = FirstPieceOf(line);
            const Box place{left, box.top, left + Advance(piece), box.bottom};
            if (Shows(place)) DrawPiece(piece, ToGraphics(place));
            left = place.right;
            line.remove_prefix(piece.size());
        }
        if (transform_.fontStyle & FontStyleUnderline) DrawRule(box, kUnderlineDepth);
        if (transform_.fontStyle & FontStyleStrikeout) DrawRule(box, kStrikeoutDepth);
    }

    void DrawPiece(std::wstring_view piece, const RectF& place) {
        const int length = static_cast<int>(piece.size());
        const float em = font_->GetSize();
        if (em <= kLargestRasterEm) {
            graphics_.DrawString(piece.data(), length, &*font_, PointF(place.X, place.Y), &brush_);
        } else {
            const StringFormat format;
            GraphicsPath outline(FillModeWinding);
            outline.AddString(piece.data(), length, &family_, font_->GetStyle(), em, PointF(place.X, place.Y),
                              &format);
            graphics_.SetSmoothingMode(SmoothingModeAntiAlias);
            graphics_.FillPath(&brush_, &outline);
        }
    }

    void DrawRule(const Box& line, double depth) {
        const double top = line.top + line.Height() * depth;
        const double thickness = std::max(font_->GetSize() * kRulePerEm, 1.0f);
        const Box rule =
            Intersection({line.left + Margin(), top, line.right - Margin(), top + thickness}, visible_);
        if (rule.Width() > 0 && rule.Height() > 0) graphics_.FillRectangle(&brush_, ToGraphics(rule));
    }

    Graphics& graphics_;
    const TextTransform& transform_;
    const Box rect_;
    const float degrees_;
    const Position origin_;  // the corner of the frame
    const Box visible_;
    const FontFamily family_;
    const SolidBrush brush_;
    std::optional<Font> font_;
};

}  // namespace

bool DrawTextInto(IPixelFrame& frame, const TextTransform& transform) {
    const Platform::FrameFormat format = Platform::FormatOf(frame);
    const std::span<std::uint32_t> pixels = Platform::PixelsOf(frame, format);
    const Box rect = RectInPixels(transform, format.size);
    if (pixels.empty() || !IsDrawable(rect) || !std::isfinite(transform.degrees)) return false;

    const auto [width, height] = format.size;
    const auto topRow = format.IsBottomUp() ? pixels.last(width) : pixels.first(width);
    const int stride = static_cast<int>(topRow.size_bytes()) * (format.IsBottomUp() ? -1 : 1);
    Bitmap bitmap(width, height, stride, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(topRow.data()));
    Graphics graphics(&bitmap);
    return TextPainter(graphics, transform, rect, format.size).Draw();
}

}  // namespace Transforms

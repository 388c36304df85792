#include "tracking/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "tracking/text/characters.h"
#include "tracking/text/search.h"

namespace Tracking {
namespace {

// What stands in for the width of no characters, when the caret is before the first.
constexpr double kCaretLeadPerEm = 1.0 / 5;
constexpr double kCaretLeadWithoutText = 5;

// Makes a selected empty line visible.
constexpr double kEmptyBandPerEm = 1.0 / 3;

// By how much of the width of its box stretched text may fall short.
constexpr double kStretchShortfall = 0.04;

constexpr double kCaretHalfWidth = 1;

// A smaller size need not round to narrower glyphs at once.
constexpr int kShrinkAttempts = 8;
constexpr double kLeastShrink = 0.98;

}  // namespace

CTextBlock::CTextBlock(const TextLines& lines, const TextStyle& style, const TurnedBox& frame, double zoom)
    : lines_(lines),
      size_{frame.box.Width(), frame.box.Height()},
      stretched_(style.IsStretched()),
      horizontal_(style.ShownHorizontal()),
      vertical_(style.Vertical()),
      font_(style, stretched_ ? CTextFont::kOrdinaryEm : zoom * style.fontSize) {
    if (stretched_) StretchFont(frame);
    lineHeight_ = font_.LineHeight();
    if (!stretched_) ShrinkFontIntoBox(style, zoom);
}

std::pair<size_t, size_t> CTextBlock::LinesWithin(const DoubleRect& area) const {
    const auto lineAt = [&](double y) { return (y - LineTop(0)) / lineHeight_; };
    const auto clamped = [&](double line) {
        return std::min<size_t>(std::max(Platform::SaturateToInt(line), 0), lines_.size());
    };
    // One more on each side: accents and descenders reach out of their line.
    return {clamped(lineAt(area.top) - 1), clamped(lineAt(area.bottom) + 2)};
}

size_t CTextBlock::ColumnAt(const TextLine& line, double x) const {
    const size_t guess = std::max(Platform::SaturateToInt(x / (font_.Em().width / 2)), 0);
    const auto endsBeyond = [&](size_t column) { return font_.GapOffset(line.text, column + 1) > x; };
    return GapAtOrBefore(line.text, FirstWhere(0, line.text.size(), guess, endsBeyond));
}

std::optional<TextPosition> CTextBlock::PositionAt(PointXY point) const {
    const double row = (point.y - LineTop(0)) / lineHeight_;
    const bool inBox = point.x >= 0 && point.x < size_.x && point.y <= size_.y;
    if (!inBox || !(row >= 0 && row < static_cast<double>(lines_.size()))) return std::nullopt;

    const TextLine& line = lines_[static_cast<size_t>(row)];
    const double x = point.x - LineLeft(line);
    const size_t before = ColumnAt(line, x);
    const size_t after = std::min(GapAtOrAfter(line.text, before + 1), line.text.size());
    const double middle = (font_.GapOffset(line.text, before) + font_.GapOffset(line.text, after)) / 2;
    const size_t column = x <= middle ? before : after;
    using enum TextPosition::Side;
    return TextPosition{line.start + column, column == 0 ? kLineStart : kLineEnd};
}

std::optional<DoubleRect> CTextBlock::SelectionBand(size_t index, TextRange selection) const {
    const TextLine& line = lines_[index];
    const size_t start = std::max(selection.start, line.start);
    const size_t end = std::min(selection.end, line.End());
    const bool tooNarrow = !stretched_ && font_.Em().width / 2 > size_.x;
    if (start >= end || tooNarrow) return std::nullopt;

    const auto widthTo = [&](size_t offset) {
        return font_.Width(std::wstring_view(line.text).substr(0, offset - line.start));
    };
    const double from = start > line.start ? widthTo(start) : Overhang();
    const double to = line.text.empty() ? font_.Em().width * kEmptyBandPerEm : widthTo(end);
    const double left = LineLeft(line) - Overhang();
    const double height = std::trunc(lineHeight_);
    const double top = std::floor(LineTop(index) + lineHeight_ / 2) - std::trunc(height / 2);
    return DoubleRect{std::floor(left + from), top, std::floor(left + to), top + height};
}

DoubleRect CTextBlock::CaretBar(TextPosition caret) const {
    const auto bar = [&](double x, double top) { return DoubleRect{x, top, x, top + lineHeight_}; };
    if (lines_.empty()) {
        if (stretched_) return {kCaretLeadWithoutText, 0, kCaretLeadWithoutText, size_.y};
        return bar(CaretXOnBlankLine(kCaretLeadWithoutText), AlignedOffset(vertical_, size_.y, lineHeight_));
    }
    if (caret.offset >= lines_.back().End()) {
        return bar(CaretXOnBlankLine(font_.Em().width * kCaretLeadPerEm), LineTop(lines_.size()));
    }
    size_t line = LineFromCharIndex(lines_, caret.offset);
    const bool atWrap =
        line > 0 && caret.offset == lines_[line].start && lines_[line - 1].ending == TextLine::Ending::kWrap;
    if (atWrap && caret.side == TextPosition::Side::kLineEnd) --line;
    return bar(CaretX(lines_[line], caret.offset - lines_[line].start), LineTop(line));
}

void CTextBlock::StretchFont(const TurnedBox& frame) {
    if (lines_.empty()) return;
    std::wstring_view widestLine;
    double widest = 0;
    for (const TextLine& line : lines_) {
        const double width = font_.Width(line.Inked());
        if (width > widest) std::tie(widest, widestLine) = std::pair(width, line.Inked());
    }
    const double ordinary = font_.Em().height;
    const double height = ordinary * size_.y / (font_.LineHeight() * static_cast<double>(lines_.size()));
    const EmSize em{widest > 0 ? ordinary * size_.x / widest : height, height};

    // Rasterised glyphs serve if their rounded widths still fill the box, and if it is upright: not every
    // rasteriser widens a glyph before it turns it.
    font_.Resize(em, GlyphForm::kRasterised);
    const double excess = font_.Width(widestLine) - size_.x;
    const bool fills = excess <= Overhang() && excess >= -kStretchShortfall * size_.x;
    if (!fills || !frame.IsUpright()) font_.Resize(em, GlyphForm::kOutline);
}

// Glyphs are rounded to pixels afresh at each size, so lines that just fill their box at the size of the
// layout can outgrow it at another zoom. They get a slightly smaller font, and keep their places.
void CTextBlock::ShrinkFontIntoBox(const TextStyle& style, double zoom) {
    const auto isWrapped = [](const TextLine& line) { return line.ending == TextLine::Ending::kWrap; };
    if (std::ranges::any_of(lines_, isWrapped)) return;
    const double slack = std::max(Overhang() - kCaretHalfWidth, 0.0);
    double widest = MaxLineWidth(lines_, font_);
    if (widest <= size_.x + slack) return;

    const double room = std::max(size_.x, MaxLineWidth(lines_, CTextFont(style)) * zoom);
    for (int left = kShrinkAttempts; left > 0 && widest > room + slack; --left) {
        const double em = font_.Em().height * std::min(room / widest, kLeastShrink);
        font_.Resize({em, em}, GlyphForm::kRasterised);
        widest = MaxLineWidth(lines_, font_);
    }
}

double CTextBlock::LineLeft(const TextLine& line) const {
    if (horizontal_ == TextAlignment::kNear) return 0;  // saves the measurement
    return AlignedOffset(horizontal_, size_.x, font_.Width(line.Inked()));
}

double CTextBlock::LineTop(size_t line) const {
    const double height = lineHeight_ * static_cast<double>(lines_.size());
    const double top = stretched_ ? 0 : AlignedOffset(vertical_, size_.y, height);
    return top + lineHeight_ * static_cast<double>(line);
}

double CTextBlock::CaretX(const TextLine& line, size_t column) const {
    const double lead = font_.Em().width * kCaretLeadPerEm;
    if (line.text.empty()) return CaretXOnBlankLine(lead);
    // The lead shifts with the alignment, as a run of that width would.
    const double width = column > 0 ? font_.Width(std::wstring_view(line.text).substr(0, column))
                                    : lead + AlignedOffset(horizontal_, lead, 0);
    return LineLeft(line) + width - Overhang();
}

double CTextBlock::CaretXOnBlankLine(double lead) const {
    const double x = AlignedOffset(horizontal_, size_.x, 0) - Overhang();
    return horizontal_ == TextAlignment::kFar ? x : x + lead;
}

}  // namespace Tracking

#pragma once

#include <optional>
#include <utility>

#include "tracking/text/text_editor.h"
#include "tracking/track_geometry.h"

namespace Tracking {

// The lines of a text as they stand in its box on the screen. Glyphs, selection, caret and mouse all go by
// this, so they agree at any zoom. Coordinates are window pixels from the top-left corner of the unturned
// box.
class CTextBlock {
public:
    // Borrows the lines. The frame is in window pixels.
    CTextBlock(const TextLines& lines, const TextStyle& style, const TurnedBox& frame, double zoom);

    const CTextFont& Font() const { return font_; }

    // Where the line's leading margin begins.
    PointXY LineOrigin(size_t line) const { return {LineLeft(lines_[line]), LineTop(line)}; }
    // The lines that reach into the area, as a first index and one past the last.
    std::pair<size_t, size_t> LinesWithin(const DoubleRect& area) const;
    // The first column whose character ends beyond x, which counts from the line's origin.
    size_t ColumnAt(const TextLine& line, double x) const;

    // The gap nearest to the point; nothing when the point is on no line.
    std::optional<TextPosition> PositionAt(PointXY point) const;

    // The highlight on one line, in whole pixels.
    std::optional<DoubleRect> SelectionBand(size_t index, TextRange selection) const;
    // The caret, as a rectangle without width.
    DoubleRect CaretBar(TextPosition caret) const;

private:
    void StretchFont(const TurnedBox& frame);
    void ShrinkFontIntoBox(const TextStyle& style, double zoom);
    double LineLeft(const TextLine& line) const;
    double LineTop(size_t line) const;
    double CaretX(const TextLine& line, size_t column) const;
    double CaretXOnBlankLine(double lead) const;
    // A measured run ends this far beyond its last glyph, near enough.
    double Overhang() const { return font_.Em().width / 8; }

    const TextLines& lines_;
    const PointXY size_;
    const bool stretched_;
    const TextAlignment horizontal_;
    const TextAlignment vertical_;
    CTextFont font_;
    double lineHeight_ = 0;
};

}  // namespace Tracking

#pragma once

// Breaks a text into the lines that are shown.

#include <string>
#include <string_view>
#include <vector>

#include "tracking/text/text_font.h"

namespace Tracking {

struct TextLine {
    enum class Ending { kWrap, kParagraph };

    size_t start;       // the offset of its first character in the text
    std::wstring text;  // with the space that it was wrapped at, but without its line end
    Ending ending;

    // How many offsets the line takes. The last line counts a line end like any other, so that the gap at
    // the end of the text lies inside it.
    size_t Length() const { return text.size() + (ending == Ending::kParagraph ? 2 : 0); }
    size_t End() const { return start + Length(); }
    // Without trailing white space, which neither alignment nor stretching makes room for.
    std::wstring_view Inked() const;
};

using TextLines = std::vector<TextLine>;

// One line for each paragraph. Only CR LF ends one: a CR or a LF by itself stands in its line as a blank. The
// empty paragraph at the end of a text gets no line.
TextLines SplitParagraphs(std::wstring_view text);

// Breaks each paragraph after the last space that fits into the width, or else within the word.
TextLines WrapLines(const TextLines& paragraphs, const CTextFont& font, double width);

// The index of the line that holds the offset; the last line takes all beyond it. There must be a line.
size_t LineFromCharIndex(const TextLines& lines, size_t offset);

// Counts trailing spaces.
double MaxLineWidth(const TextLines& lines, const CTextFont& font);

}  // namespace Tracking

/*
 * Turns a text into lines with their offsets, and finds the line for an offset. SplitParagraphs
 * makes one line for each paragraph, and WrapLines cuts those to a width with a breaker that
 * carries its estimate from one to the next. Each line starts where the previous one ends,
 * counting line ends, and the lookup by offset needs that order.
 */
#include "tracking/text/text_layout.h"

#include <algorithm>
#include <cwctype>

#include "platform/numbers.h"
#include "tracking/text/characters.h"
#include "tracking/text/search.h"

namespace Tracking {
namespace {

// Measuring is what a layout costs, so this finds each break by search, from the width per character that
// it last saw.
class CLineBreaker {
public:
    CLineBreaker(const CTextFont& font, double width)
        : font_(font), width_(width), widthPerCharacter_(font.Em().width / 2) {}

    void Wrap(const TextLine& paragraph, TextLines& lines) {
        std::wstring_view rest = paragraph.text;
        size_t start = paragraph.start;
        // A line after a break takes its first character however wide that is, or wrapping would never end.
        for (size_t granted = 0;; granted = GapAtOrAfter(rest, 1)) {
            // An empty paragraph fits at once and yields one empty line.
            const size_t fitting = CountFitting(rest, granted);
            if (fitting == rest.size()) break;
            const size_t space = rest.substr(0, fitting).rfind(L' ');
            // If 9 characters of "aaa bbb ccc" fit, the last space is at 7, so the line takes 8
            // and "ccc" remains. Without a space the cut falls back to a gap, so no character is
            // split.
            const size_t length = space != rest.npos ? space + 1 : GapAtOrBefore(rest, fitting);
            lines.push_back({start, std::wstring(rest.substr(0, length)), TextLine::Ending::kWrap});
            start += length;
            rest.remove_prefix(length);
        }
        lines.push_back({start, std::wstring(rest), TextLine::Ending::kParagraph});
    }

private:
    size_t CountFitting(std::wstring_view run, size_t granted) {
        // The first index that overflows is also the number of characters that fit: if 11 are too
        // wide and 10 are not, that index is 10.
        const auto overflowsAt = [&](size_t index) {
            const double width = font_.Width(run.substr(0, index + 1));
            // The estimate is a divisor in the guess, so a width of 0 must not replace it.
            if (width > 0) widthPerCharacter_ = width / static_cast<double>(index + 1);
            return width > width_;
        };
        if (run.size() <= granted) return run.size();
        const auto guess = [&] {
            // The early return above guarantees granted <= size - 1, which clamp needs.
            return std::clamp<size_t>(Platform::SaturateToInt(width_ / widthPerCharacter_), granted,
                                      run.size() - 1);
        };
        // The first measurement narrows the range, and tells how wide the characters of this very line are.
        const size_t probe = guess();
        const bool overflows = overflowsAt(probe);
        const size_t low = overflows ? granted : probe + 1;
        const size_t high = overflows ? probe : run.size();
        // An empty range has its answer already, and clamp would get bounds in the wrong order.
        // This happens when the probe was the last character and it fits.
        return low == high ? low : FirstWhere(low, high, std::clamp(guess(), low, high - 1), overflowsAt);
    }

    const CTextFont& font_;
    const double width_;
    double widthPerCharacter_;
};

}  // namespace

std::wstring_view TextLine::Inked() const {
    std::wstring_view inked = text;
    while (!inked.empty() && std::iswspace(inked.back())) inked.remove_suffix(1);
    return inked;
}

TextLines SplitParagraphs(std::wstring_view text) {
    TextLines lines;
    // For "ab", CR LF, "cd" the lines start at 0 and 4. The last one ends at 8, past the size of
    // 6, which stops the loop.
    for (size_t start = 0; start < text.size(); start = lines.back().End()) {
        const std::wstring_view rest = text.substr(start);
        std::wstring shown(rest.substr(0, rest.find(kLineEnd)));
        // Replacing one for one keeps the offsets in the line equal to those in the text.
        std::ranges::replace_if(
            shown, [](wchar_t each) { return kLineEnd.find(each) != kLineEnd.npos; }, L' ');
        lines.push_back({start, std::move(shown), TextLine::Ending::kParagraph});
    }
    return lines;
}

TextLines WrapLines(const TextLines& paragraphs, const CTextFont& font, double width) {
    TextLines lines;
    CLineBreaker breaker(font, width);
    for (const TextLine& paragraph : paragraphs) breaker.Wrap(paragraph, lines);
    return lines;
}

size_t LineFromCharIndex(const TextLines& lines, size_t offset) {
    return std::ranges::upper_bound(lines, offset, {}, &TextLine::start) - lines.begin() - 1;
}

double MaxLineWidth(const TextLines& lines, const CTextFont& font) {
    double widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, font.Width(line.text));
    return widest;
}

}  // namespace Tracking

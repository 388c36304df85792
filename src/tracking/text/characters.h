#pragma once

// A text is UTF-16 with CR LF line ends, so what the user sees as one character can take two offsets.

#include <windows.h>

#include <string_view>

namespace Tracking {

inline constexpr std::wstring_view kLineEnd = L"\r\n";

// Whether the offset lies between the halves of a line end or of a surrogate pair.
inline bool SplitsPair(std::wstring_view text, size_t offset) {
    if (offset == 0 || offset >= text.size()) return false;
    return text.substr(offset - 1, 2) == kLineEnd || IS_SURROGATE_PAIR(text[offset - 1], text[offset]);
}

// The nearest offset in the given direction that splits no pair.
inline size_t GapAtOrBefore(std::wstring_view text, size_t offset) {
    return SplitsPair(text, offset) ? offset - 1 : offset;
}

inline size_t GapAtOrAfter(std::wstring_view text, size_t offset) {
    return SplitsPair(text, offset) ? offset + 1 : offset;
}

}  // namespace Tracking

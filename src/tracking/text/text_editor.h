#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "tracking/text/text_layout.h"

namespace Tracking {

// A gap between two characters. Where a line is wrapped, one gap both ends a line and starts the next.
struct TextPosition {
    enum class Side { kLineEnd, kLineStart };

    size_t offset = 0;
    Side side = Side::kLineEnd;
};

struct TextRange {
    size_t start = 0;
    size_t end = 0;

    bool IsEmpty() const { return start == end; }
};

// A text with its caret and selection, all three of which always lie within it. Moving the caret leaves the
// selection alone until FollowCaret.
class CTextEditor {
public:
    enum class Direction { kUp, kDown };

    CTextEditor() = default;
    // The caret starts at the end.
    explicit CTextEditor(std::wstring_view text) : text_(text), caret_{text.size()} {}

    const std::wstring& Text() const { return text_; }
    TextPosition Caret() const { return caret_; }
    TextRange Selection() const { return {std::min(anchor_, end_), std::max(anchor_, end_)}; }
    std::wstring_view SelectedText() const;

    // While the user is selecting, the anchor stays behind when the caret moves.
    bool IsSelecting() const { return selecting_; }
    void StartSelecting() { selecting_ = true; }
    void StopSelecting() { selecting_ = false; }

    void MoveTo(TextPosition position);
    void MoveLeft();
    void MoveRight();
    // Keeps the column, which right-aligned text counts from the end of the line. False when there is no
    // line to go to.
    bool MoveByLine(Direction direction, const TextLines& lines, TextAlignment alignment);

    // Extends the selection to the caret while the user is selecting, and drops it otherwise.
    void FollowCaret();
    void SelectTo(TextPosition position);
    void Deselect() { anchor_ = end_ = caret_.offset; }
    void CollapseToSelectionEnd();
    void SelectAll();
    // Only spaces separate words. The caret stays where it is.
    void SelectWordAtCaret();

    // Leaves the caret after what was inserted. Selected text stays in place.
    void Insert(std::wstring_view text);
    void ReplaceSelection(std::wstring_view text);

    // These answer whether there was anything to erase. The last two prefer the selection.
    bool EraseSelection();
    bool EraseBackward();
    bool EraseForward();

private:
    void Erase(TextRange range);

    std::wstring text_;
    TextPosition caret_;
    size_t anchor_ = 0;
    size_t end_ = 0;  // of the selection; apart from the caret only when a word was selected
    bool selecting_ = false;
};

}  // namespace Tracking

/*
 * Edits a string through a caret and a selection kept as two offsets, the anchor and the moving
 * end. Caret moves in these methods go through MoveTo, which clamps the offset and snaps it to a
 * gap between characters. A plain move or Insert leaves the moving end stale until FollowCaret,
 * SelectTo or Deselect, while Erase settles caret and selection together.
 */
#include "tracking/text/text_editor.h"

#include "tracking/text/characters.h"

namespace Tracking {
namespace {

// Columns are reckoned in signed numbers: a short line can put the result before its own start.
ptrdiff_t OffsetInLine(const TextLine& target, const TextLine& source, size_t offset,
                       TextAlignment alignment) {
    const auto start = static_cast<ptrdiff_t>(target.start);
    const auto length = static_cast<ptrdiff_t>(target.Length());
    const auto column = static_cast<ptrdiff_t>(offset - source.start);
    // The cap keeps the caret before the line end: a paragraph of 3 characters at 10 has length 5,
    // so column 7 gives 10 + min(7, 3) = 13.
    if (alignment != TextAlignment::kFar) return start + std::min(column, length - std::ssize(kLineEnd));
    const ptrdiff_t fromEnd = static_cast<ptrdiff_t>(source.Length()) - column;
    // With source length 12 and column 8 the caret is 4 from the end, so a target of length 7 gets
    // column 3.
    return start + std::max<ptrdiff_t>(length - fromEnd, 0);
}

}  // namespace

std::wstring_view CTextEditor::SelectedText() const {
    const auto [start, end] = Selection();
    return std::wstring_view(text_).substr(start, end - start);
}

void CTextEditor::MoveTo(TextPosition position) {
    caret_ = {GapAtOrBefore(text_, std::min(position.offset, text_.size())), position.side};
}

void CTextEditor::MoveLeft() {
    if (caret_.offset > 0) MoveTo({caret_.offset - 1});
}

void CTextEditor::MoveRight() {
    // MoveTo alone would snap back to the old gap inside a character of two units, and the caret
    // would stick.
    if (caret_.offset < text_.size()) MoveTo({GapAtOrAfter(text_, caret_.offset + 1)});
}

bool CTextEditor::MoveByLine(Direction direction, const TextLines& lines, TextAlignment alignment) {
    if (lines.empty()) return false;
    const size_t line = LineFromCharIndex(lines, caret_.offset);
    if (line == (direction == Direction::kUp ? 0 : lines.size() - 1)) return false;
    const TextLine& target = lines[direction == Direction::kUp ? line - 1 : line + 1];
    const size_t offset = std::max<ptrdiff_t>(OffsetInLine(target, lines[line], caret_.offset, alignment), 0);
    MoveTo({offset, TextPosition::Side::kLineStart});
    return true;
}

void CTextEditor::FollowCaret() {
    end_ = caret_.offset;
    if (!selecting_) anchor_ = end_;
}

void CTextEditor::SelectTo(TextPosition position) {
    MoveTo(position);
    end_ = caret_.offset;
}

void CTextEditor::CollapseToSelectionEnd() {
    // The moving end may be the lower offset: after selecting leftwards, the caret lands on the
    // left edge.
    MoveTo({end_});
    Deselect();
}

void CTextEditor::SelectAll() {
    anchor_ = 0;
    SelectTo({text_.size()});
}

void CTextEditor::SelectWordAtCaret() {
    const size_t spaceBefore = std::wstring_view(text_).substr(0, caret_.offset).rfind(L' ');
    // In "one two six" with the caret at 5, the space at 3 gives anchor 4 and the next space gives
    // end 7.
    anchor_ = spaceBefore == text_.npos ? 0 : spaceBefore + 1;
    end_ = std::min(text_.find(L' ', caret_.offset), text_.size());
}

void CTextEditor::Insert(std::wstring_view text) {
    text_.insert(caret_.offset, text);
    // Otherwise a Shift that is still held would select what has just been typed.
    if (Selection().IsEmpty()) StopSelecting();
    anchor_ = GapAtOrAfter(text_, anchor_);  // the text has moved under it
    MoveTo({GapAtOrAfter(text_, caret_.offset + text.size())});
}

void CTextEditor::ReplaceSelection(std::wstring_view text) {
    text_.reserve(text_.size() + text.size());  // if there is no room, the selection must still be there
    // Erasing first puts the caret at the start of the selection, where Insert then writes.
    EraseSelection();
    Insert(text);
    Deselect();
}

bool CTextEditor::EraseSelection() {
    if (Selection().IsEmpty()) return false;
    Erase(Selection());
    return true;
}

bool CTextEditor::EraseBackward() {
    if (EraseSelection()) return true;
    if (caret_.offset == 0) return false;
    Erase({GapAtOrBefore(text_, caret_.offset - 1), caret_.offset});
    return true;
}

bool CTextEditor::EraseForward() {
    if (EraseSelection()) return true;
    if (caret_.offset == text_.size()) return false;
    Erase({caret_.offset, GapAtOrAfter(text_, caret_.offset + 1)});
    return true;
}

void CTextEditor::Erase(TextRange range) {
    text_.erase(range.start, range.end - range.start);
    // Deselect copies the caret, so the caret must be moved first.
    MoveTo({range.start});
    Deselect();
    StopSelecting();
}

}  // namespace Tracking

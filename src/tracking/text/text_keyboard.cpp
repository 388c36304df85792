// The keyboard on a text track, with the clipboard and the input method.

#include "platform/clipboard.h"
#include "platform/input.h"
#include "tracking/text/characters.h"
#include "tracking/text/text_track.h"

namespace Tracking {
namespace {

bool IsCaretKey(WPARAM key) {
    return key >= VK_END && key <= VK_DOWN;  // with Home and the other arrows between them
}

bool IsModifier(WPARAM key) {
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
}

}  // namespace

void CTrackObjectText::OnKeyDown(WPARAM key) {
    if (!editing_) return;
    // Windows sends AltGr as Ctrl with Alt.
    if (IsTypingKey(key) && Platform::IsKeyDown(VK_CONTROL) && !Platform::IsKeyDown(VK_MENU))
        return OnShortcut(key);
    if (!ApplyKey(key)) return;
    if (!IsModifier(key)) editor_.FollowCaret();
    FitShapeToText();
    // Hosts get this for a key that changes nothing too, even Shift alone.
    NotifyText(TRACKMSG_TEXT_CHANGE);
}

void CTrackObjectText::OnKeyUp(WPARAM key) {
    if (key == VK_SHIFT) editor_.StopSelecting();
}

// This and the three below answer false for a key that cannot act, and so goes unreported.
bool CTrackObjectText::ApplyKey(WPARAM key) {
    if (IsCaretKey(key)) return MoveCaret(key);
    if (key == VK_ESCAPE) {
        editor_.CollapseToSelectionEnd();
        EndEdit();
    } else if (IsTypingKey(key) || key == VK_BACK || key == VK_DELETE || key == VK_SPACE ||
               key == VK_RETURN) {
        if (!EditText(key)) {
            if (key == VK_DELETE) FitShapeToText();
            return false;
        }
        LayoutText();
    }
    return true;
}

bool CTrackObjectText::MoveCaret(WPARAM key) {
    using enum CTextEditor::Direction;
    if (Platform::IsKeyDown(VK_SHIFT)) editor_.StartSelecting();
    switch (key) {
        case VK_LEFT: editor_.MoveLeft(); break;
        case VK_RIGHT: editor_.MoveRight(); break;
        case VK_HOME: editor_.MoveTo({0}); break;
        case VK_END: editor_.MoveTo({Text().size()}); break;
        default: return editor_.MoveByLine(key == VK_UP ? kUp : kDown, lines_, style_.Horizontal());
    }
    return true;
}

bool CTrackObjectText::EditText(WPARAM key) {
    switch (key) {
        case VK_BACK: return editor_.EraseBackward();
        case VK_DELETE: return editor_.EraseForward();
        case VK_SPACE:
            editor_.ReplaceSelection(std::wstring{CharacterOf({L' ', true}).value_or(L' ')});
            return true;
        case VK_RETURN: editor_.Insert(kLineEnd); return true;
        default: return TypeKey(key);
    }
}

bool CTrackObjectText::TypeKey(WPARAM key) {
    const KeyTranslation translation = TranslateKey(key);
    // With Ctrl down this is AltGr, which most keys have no use for.
    if (!translation.first && Platform::IsKeyDown(VK_CONTROL)) return false;

    const bool erased = editor_.EraseSelection();
    const std::optional<wchar_t> character = CharacterOf(translation);
    if (character) editor_.Insert({&*character, 1});
    return erased || character;
}

std::optional<wchar_t> CTrackObjectText::CharacterOf(KeyTranslation key) {
    return key.isOneCharacter ? std::optional(key.first) : std::nullopt;
}

void CTrackObjectText::OnShortcut(WPARAM key) {
    if (key == 'C') CopySelection();
    if (key == 'X') CutSelection();
    if (key == 'V') PasteClipboard();
}

bool CTrackObjectText::CopySelection() const {
    return !editor_.Selection().IsEmpty() &&
           Platform::SetClipboardText(ime_.Window(), editor_.SelectedText());
}

void CTrackObjectText::CutSelection() {
    if (!CopySelection()) return;
    editor_.EraseSelection();
    LayoutText();
    NotifyText(TRACKMSG_TEXT_CHANGE);
}

void CTrackObjectText::PasteClipboard() {
    const std::optional<std::wstring> text = Platform::GetClipboardText();
    if (!text) return;
    editor_.ReplaceSelection(*text);
    LayoutText();
    NotifyText(TRACKMSG_TEXT_CHANGE);
}

// A composition can end after the editing has, and still counts.
void CTrackObjectText::InsertImeResult() {
    const std::wstring result = ime_.GetImeResult();
    if (result.empty()) return;
    editor_.Insert(result);
    editor_.Deselect();
    LayoutText();
    FitShapeToText();  // or the box would cut off what was composed until the next key
    NotifyText(TRACKMSG_TEXT_CHANGE);
}

}  // namespace Tracking

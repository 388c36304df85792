#pragma once

// Where typed characters come from: the keyboard layout and the input method.

#include <windows.h>

#include <optional>
#include <string>

namespace Tracking {

// The digits, the letters, the numeric pad and the punctuation keys.
bool IsTypingKey(WPARAM virtualKey);

// What the keyboard layout makes of a key.
struct KeyTranslation {
    wchar_t first = 0;
    bool isOneCharacter = false;  // false for a dead key, and for a key that gives none or several
};

KeyTranslation TranslateKey(WPARAM virtualKey);

// Joins the accent of a dead key with the character that follows it.
class CDeadKeyComposer {
public:
    // The character to insert, if any. An accent that has no composed form with it is dropped, but a blank
    // gives way to the accent itself.
    std::optional<wchar_t> Compose(KeyTranslation key);

private:
    wchar_t pending_ = 0;
};

// Reads the input context of the window that the track is shown in.
class TextImeHolder {
public:
    HWND Window() const { return window_; }
    void SetWindow(HWND window) { window_ = window; }

    // What the last composition gave; empty when it was cancelled.
    std::wstring GetImeResult() const;

private:
    HWND window_ = nullptr;
};

}  // namespace Tracking

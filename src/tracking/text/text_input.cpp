/*
 * Turns virtual keys and finished compositions into characters. A key goes through TranslateKey,
 * and its result can be passed to Compose, which remembers an accent from one call to the next.
 * The input method is read separately, from the context of the window.
 */
#include "tracking/text/text_input.h"

#include <imm.h>

#include <utility>

#include "platform/scope_exit.h"

namespace Tracking {
namespace {

// FoldStringW composes a letter with a combining mark, not with the spacing accent that a dead key
// yields.
wchar_t CombiningForm(wchar_t accent) {
    switch (accent) {
        case L'^': return L'\u0302';
        case L'`': return L'\u0300';
        case L'\u00A8': return L'\u0308';  // diaeresis
        case L'\u00B4': return L'\u0301';  // acute
        case L'\u00B8': return L'\u0327';  // cedilla
        default: return accent;
    }
}

}  // namespace

bool IsTypingKey(WPARAM virtualKey) {
    // Letter keys carry the codes of capitals; the code of 'a' belongs to a numeric pad key.
    const auto within = [&](WPARAM first, WPARAM last) { return first <= virtualKey && virtualKey <= last; };
    return within('0', '9') || within('A', 'Z') || within(VK_NUMPAD0, VK_DIVIDE) ||
           within(VK_OEM_1, VK_OEM_3) || within(VK_OEM_4, VK_OEM_8);
}

KeyTranslation TranslateKey(WPARAM virtualKey) {
    BYTE keyboard[256] = {};
    GetKeyboardState(keyboard);
    wchar_t characters[3] = {};
    // For a dead key ToUnicode returns a negative count but still stores the accent, which first
    // passes on.
    const int count =
        ToUnicode(static_cast<UINT>(virtualKey), 0, keyboard, characters, std::ssize(characters), 0);
    return {characters[0], count == 1};
}

std::optional<wchar_t> CDeadKeyComposer::Compose(KeyTranslation key) {
    if (!key.isOneCharacter) {
        // This replaces an accent that was already waiting, and a key that gives nothing clears
        // it.
        pending_ = key.first;
        return std::nullopt;
    }
    const wchar_t accent = std::exchange(pending_, 0);
    if (!accent) return key.first;
    if (key.first == L' ') return accent;
    // The mark must follow its letter: 'e' with U+0301 folds to U+00E9. If nothing composes, the
    // letter still comes first.
    const wchar_t pair[] = {key.first, CombiningForm(accent), 0};
    wchar_t folded[std::size(pair)] = {};
    const bool isFolded = FoldStringW(MAP_PRECOMPOSED, pair, std::ssize(pair), folded, std::ssize(folded));
    return isFolded ? folded[0] : key.first;
}

std::wstring TextImeHolder::GetImeResult() const {
    const HIMC context = ImmGetContext(window_);
    if (!context) return {};
    const Platform::ScopeExit release([&] { ImmReleaseContext(window_, context); });
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0) return {};
    // The size is in bytes, so 8 bytes make 4 characters.
    std::wstring result(bytes / sizeof(wchar_t), L'\0');
    const auto room = static_cast<DWORD>(result.size() * sizeof(wchar_t));
    if (ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), room) <= 0) return {};
    return result;
}

}  // namespace Tracking

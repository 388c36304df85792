#include "platform/clipboard.h"

#include <tuple>

#include "platform/handles.h"

namespace Platform {
namespace {

using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;

UniqueGlobal MakeTextBlock(std::wstring_view text) {
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t)));
    void* data = block ? GlobalLock(block.get()) : nullptr;
    if (!data) return nullptr;
    text.copy(static_cast<wchar_t*>(data), text.size());
    GlobalUnlock(block.get());
    return block;
}

}  // namespace

bool SetClipboardText(HWND owner, std::wstring_view text) {
    UniqueGlobal block = MakeTextBlock(text);
    if (!block || !OpenClipboard(owner)) return false;
    const ScopeExit close([] { CloseClipboard(); });
    if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block.get())) return false;
    std::ignore = block.release();  // the clipboard owns it now
    return true;
}

std::optional<std::wstring> GetClipboardText() {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) return std::nullopt;
    const ScopeExit close([] { CloseClipboard(); });
    const HGLOBAL block = GetClipboardData(CF_UNICODETEXT);
    const void* data = block ? GlobalLock(block) : nullptr;
    if (!data) return std::nullopt;
    const ScopeExit unlock([block] { GlobalUnlock(block); });

    // Any program may have filled the block, and need not have terminated it.
    const std::wstring_view content(static_cast<const wchar_t*>(data), GlobalSize(block) / sizeof(wchar_t));
    return std::wstring(content.substr(0, content.find(L'\0')));
}

}  // namespace Platform

/*
 * Answers questions about the library itself: its handle, path, type library and whether anything
 * still holds it in use. The type library is loaded from the file at the module's own path. The
 * lock count is atomic because objects may come and go on several threads.
 */
#include "platform/com/module.h"

#include <atomic>

#include "platform/error.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name

namespace Platform {
namespace {

std::atomic<long> lockCount;

}  // namespace

HINSTANCE ModuleHandle() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring ModulePath() {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        // A length equal to the buffer size means the path was cut short, so the buffer doubles,
        // from 260 to 520 characters and on.
        const DWORD length = GetModuleFileNameW(ModuleHandle(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) throw ComError(HRESULT_FROM_WIN32(GetLastError()));
        if (length < path.size()) return path.substr(0, length);
    }
}

ComPtr<ITypeLib> LoadModuleTypeLibrary() {
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library));
    return library;
}

ComPtr<ITypeInfo> LoadTypeInfo(REFGUID id) {
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(LoadModuleTypeLibrary()->GetTypeInfoOfGuid(id, &info));
    return info;
}

void PinModule() {
    HMODULE pinned = nullptr;
    // With the from-address flag, the name parameter takes an address inside the module, hence the
    // cast.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(ModuleHandle()), &pinned);
}

void LockModule() {
    ++lockCount;
}

void UnlockModule() {
    --lockCount;
}

bool IsModuleLocked() {
    return lockCount > 0;
}

}  // namespace Platform

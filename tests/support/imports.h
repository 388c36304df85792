/*
 * Redirects calls that a loaded library makes through its import table, by finding the function's
 * name there and swapping the address in its slot.
 */
#pragma once

#include <windows.h>

#include <string_view>

namespace Testing {

// Exchanges an entry of the library's import table with `function`, so that a second call undoes the first.
inline void SwapImport(HMODULE library, std::string_view import, void*& function) {
    auto* base = reinterpret_cast<BYTE*>(library);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* from = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); from->Name; ++from) {
        auto* slot = reinterpret_cast<void**>(base + from->FirstThunk);
        // The two tables run in parallel: OriginalFirstThunk still leads to the names, while the
        // loader has overwritten FirstThunk with addresses.
        for (auto* name = reinterpret_cast<ULONG_PTR*>(base + from->OriginalFirstThunk); *name;
             ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
            if (import != reinterpret_cast<const char*>(base + *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
                continue;
            DWORD protection = 0;
            // The loader may have left the table read-only, and writing to it would then fault.
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            std::swap(*slot, function);
        }
    }
}

}  // namespace Testing

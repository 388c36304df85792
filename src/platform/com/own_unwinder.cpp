// When the host has loaded GCC's shared run-time, the 32-bit start-up code hands this library's unwind tables
// to it. The unwinder that is linked in here then has none, and the first throw ends the process. So the
// linker sends the library's calls of GetModuleHandleA through here, which hides that one name.

#ifndef _WIN64

#include <windows.h>

#include <cstring>

namespace {

HMODULE WINAPI FindModuleButSharedRunTime(const char* name) {
    HMODULE module = nullptr;
    if (!name || std::strcmp(name, "libgcc_s_dw2-1.dll") != 0) {
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
    }
    return module;
}

}  // namespace

constinit auto* importedGetModuleHandleA asm("___wrap__imp__GetModuleHandleA@4") = FindModuleButSharedRunTime;

#endif

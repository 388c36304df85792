#pragma once

// The library that this code is linked into.

#include <windows.h>

#include <string>

#include "platform/com_values.h"

namespace Platform {

HINSTANCE ModuleHandle();
std::wstring ModulePath();

// The library's own type library, and a description from it. Neither needs the registry.
ComPtr<ITypeLib> LoadModuleTypeLibrary();
ComPtr<ITypeInfo> LoadTypeInfo(REFGUID id);

// Keeps the library in the process for good. Its static run-time never gives back its thread-local slot, its
// handles or its reserve for exceptions, so each unloading would leak them.
void PinModule();

// Every live object holds a lock; the library is unused when none is left.
void LockModule();
void UnlockModule();
bool IsModuleLocked();

class ModuleLock {
public:
    ModuleLock() { LockModule(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { UnlockModule(); }
};

}  // namespace Platform

#pragma once

// An in-process server is a table of classes. The exported functions make class factories and registry
// entries from it.

#include <span>

#include "platform/com/object.h"

namespace Platform {

// A default value under the class's key. "%MODULE%" in it stands for the library's path.
struct RegistryEntry {
    const wchar_t* key;
    const wchar_t* value = L"";
};

struct ComClass {
    const CLSID& id;
    const wchar_t* description;
    const wchar_t* progId;  // without the version; ".1" is registered as well
    ComPtr<IUnknown> (*create)(IUnknown* outer);
    std::span<const RegistryEntry> extraEntries = {};
    const wchar_t* threadingModel = L"Apartment";
};

template <typename Class>
ComPtr<IUnknown> CreateInstanceOf(IUnknown* outer) {
    return ComObject<Class>::CreateInner(outer);
}

// Each library defines this.
std::span<const ComClass> ServerClasses();

// Both cover the library's type library as well, and throw on failure.
void RegisterServer(std::span<const ComClass> classes);
void UnregisterServer(std::span<const ComClass> classes);

}  // namespace Platform

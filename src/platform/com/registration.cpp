/*
 * Writes and removes the registry entries by which COM finds the server's classes and type
 * library. Both directions build their key names through ClassKeys, so that what is written under
 * a class is also what gets deleted. Failures travel as ComError, which leaves the entries written
 * or deleted so far as they are.
 */
#include <string>
#include <string_view>

#include "platform/com/server.h"

namespace Platform {
namespace {

std::wstring GuidText(REFGUID id) {
    // 38 characters for the braces, digits and hyphens, and one for the terminator.
    wchar_t text[39];
    StringFromGUID2(id, text, ARRAYSIZE(text));
    return text;
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* borrowed = nullptr;
    ThrowIfFailed(library.GetLibAttr(&borrowed));
    // The library owns the structure it lends, so the attributes are copied out before it is given
    // back.
    const TLIBATTR attributes = *borrowed;
    library.ReleaseTLibAttr(borrowed);
    return attributes;
}

void SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    // The registry counts bytes and wants the terminator included: a value of 4 characters takes
    // (4 + 1) * 2 = 10.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes);
    ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

void SetDefault(const std::wstring& key, const std::wstring& value) {
    SetValue(key, nullptr, value);
}

void DeleteKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already gone counts as deleted, so unregistering twice, or after a partial
    // registration, gets through.
    if (status != ERROR_FILE_NOT_FOUND) ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

std::wstring WithModulePath(std::wstring value) {
    constexpr std::wstring_view kPlaceholder = L"%MODULE%";
    // Only the first placeholder is replaced; a value without one is returned unchanged.
    const size_t position = value.find(kPlaceholder);
    if (position != std::wstring::npos) value.replace(position, kPlaceholder.size(), ModulePath());
    return value;
}

// Members are initialized in the order of their declaration, so progId must stay ahead of
// versionedProgId, which is built from it: "Sample.Thing" gives "Sample.Thing.1".
struct ClassKeys {
    explicit ClassKeys(const ComClass& comClass)
        : classId(L"CLSID\\" + GuidText(comClass.id)),
          progId(comClass.progId),
          versionedProgId(progId + L".1") {}

    std::wstring classId;
    std::wstring progId;
    std::wstring versionedProgId;
};

void RegisterClassKeys(const ComClass& comClass, REFGUID typeLibraryId) {
    const ClassKeys keys(comClass);
    for (const std::wstring& progId : {keys.progId, keys.versionedProgId}) {
        SetDefault(progId, comClass.description);
        SetDefault(progId + L"\\CLSID", GuidText(comClass.id));
    }
    SetDefault(keys.progId + L"\\CurVer", keys.versionedProgId);

    SetDefault(keys.classId, comClass.description);
    SetDefault(keys.classId + L"\\ProgID", keys.versionedProgId);
    SetDefault(keys.classId + L"\\VersionIndependentProgID", keys.progId);
    SetDefault(keys.classId + L"\\Programmable", {});
    SetDefault(keys.classId + L"\\TypeLib", GuidText(typeLibraryId));
    SetDefault(keys.classId + L"\\InprocServer32", ModulePath());
    SetValue(keys.classId + L"\\InprocServer32", L"ThreadingModel", comClass.threadingModel);
    // These come last, so an entry that names one of the keys above replaces its default value.
    for (const RegistryEntry& entry : comClass.extraEntries) {
        SetDefault(keys.classId + L"\\" + entry.key, WithModulePath(entry.value));
    }
}

}  // namespace

void RegisterServer(std::span<const ComClass> classes) {
    const ComPtr<ITypeLib> library = LoadModuleTypeLibrary();
    for (const ComClass& comClass : classes) RegisterClassKeys(comClass, AttributesOf(*library.Get()).guid);
    // RegisterTypeLib takes a non-const path, hence data(); the temporary string lives until the
    // call has returned.
    ThrowIfFailed(RegisterTypeLib(library.Get(), ModulePath().data(), nullptr));
}

void UnregisterServer(std::span<const ComClass> classes) {
    for (const ComClass& comClass : classes) {
        const ClassKeys keys(comClass);
        // Each deletion takes the whole tree, so the subkeys, extra entries included, need no list
        // here.
        for (const std::wstring& key : {keys.progId, keys.versionedProgId, keys.classId}) DeleteKey(key);
    }

    const ComPtr<ITypeLib> library = LoadModuleTypeLibrary();
    const TLIBATTR about = AttributesOf(*library.Get());
    BSTR path = nullptr;
    // A type library that is not registered leaves nothing more to remove, and that is a success.
    // The path only serves this test.
    if (FAILED(QueryPathOfRegTypeLib(about.guid, about.wMajorVerNum, about.wMinorVerNum, about.lcid, &path)))
        return;
    SysFreeString(path);

    // UnRegisterTypeLib finds the interfaces in the file at that path, from where it may have been moved.
    ThrowIfFailed(RegisterTypeLib(library.Get(), ModulePath().data(), nullptr));
    ThrowIfFailed(
        UnRegisterTypeLib(about.guid, about.wMajorVerNum, about.wMinorVerNum, about.lcid, about.syskind));
}

}  // namespace Platform

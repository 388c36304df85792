#include <string>
#include <string_view>

#include "platform/com/server.h"

namespace Platform {
namespace {

std::wstring GuidText(REFGUID id) {
    wchar_t text[39];
    StringFromGUID2(id, text, ARRAYSIZE(text));
    return text;
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* borrowed = nullptr;
    ThrowIfFailed(library.GetLibAttr(&borrowed));
    const TLIBATTR attributes = *borrowed;
    library.ReleaseTLibAttr(borrowed);
    return attributes;
}

void SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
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
    if (status != ERROR_FILE_NOT_FOUND) ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

std::wstring WithModulePath(std::wstring value) {
    constexpr std::wstring_view kPlaceholder = L"%MODULE%";
    const size_t position = value.find(kPlaceholder);
    if (position != std::wstring::npos) value.replace(position, kPlaceholder.size(), ModulePath());
    return value;
}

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
    SetValue(keys.classId + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    for (const RegistryEntry& entry : comClass.extraEntries) {
        SetDefault(keys.classId + L"\\" + entry.key, WithModulePath(entry.value));
    }
}

}  // namespace

void RegisterServer(std::span<const ComClass> classes) {
    const ComPtr<ITypeLib> library = LoadModuleTypeLibrary();
    for (const ComClass& comClass : classes) RegisterClassKeys(comClass, AttributesOf(*library.Get()).guid);
    ThrowIfFailed(RegisterTypeLib(library.Get(), ModulePath().data(), nullptr));
}

void UnregisterServer(std::span<const ComClass> classes) {
    for (const ComClass& comClass : classes) {
        const ClassKeys keys(comClass);
        for (const std::wstring& key : {keys.progId, keys.versionedProgId, keys.classId}) DeleteKey(key);
    }

    const TLIBATTR library = AttributesOf(*LoadModuleTypeLibrary().Get());
    ComPtr<ITypeLib> registered;
    if (FAILED(LoadRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                              &registered))) {
        return;
    }
    ThrowIfFailed(UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                                    library.syskind));
}

}  // namespace Platform

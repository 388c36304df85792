#include "platform/com/module.h"
#include "support/container.h"
#include "support/host.h"
#include "support/paths.h"

using namespace Platform;
using namespace Testing;

namespace {

std::wstring GuidText(REFGUID id) {
    wchar_t text[39];
    return {text, static_cast<size_t>(StringFromGUID2(id, text, 39) - 1)};
}

std::optional<std::wstring> RegistryText(const std::wstring& key, const wchar_t* name = nullptr) {
    wchar_t text[MAX_PATH];
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size))
        return std::nullopt;
    return text;
}

bool KeyExists(const std::wstring& key) {
    HKEY handle = nullptr;
    return RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), &handle) == 0 && RegCloseKey(handle) == 0;
}

TEST(Server, UnregistersCompletelyAndRegistersAgain) {
    const auto keepLoaded = CreateObject<IUnknown>(CLSID_Scenara5);
    const std::wstring classKey = L"CLSID\\" + GuidText(CLSID_Scenara5);
    const std::wstring keys[] = {classKey,
                                 L"Orbelle5.Scenara5",
                                 L"Orbelle5.Scenara5.1",
                                 L"TypeLib\\" + GuidText(LIBID_Scenara5Lib),
                                 L"Interface\\" + GuidText(IID_IScenara5),
                                 L"Interface\\" + GuidText(DIID__Scenara5Events)};

    EXPECT_EQ(CallExport(L"scenara5.dll", "DllUnregisterServer"), S_OK);
    for (const std::wstring& key : keys) EXPECT_FALSE(KeyExists(key)) << key;
    EXPECT_EQ(CallExport(L"scenara5.dll", "DllUnregisterServer"), S_OK) << "with nothing left to remove";

    ASSERT_EQ(CallExport(L"scenara5.dll", "DllRegisterServer"), S_OK);
    for (const std::wstring& key : keys) EXPECT_TRUE(KeyExists(key)) << key;
    EXPECT_TRUE(KeyExists(classKey + L"\\Control"));
    EXPECT_EQ(RegistryText(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_EQ(RegistryText(classKey + L"\\ToolboxBitmap32"), BesideProgram(L"scenara5.dll, 1"));
    EXPECT_TRUE(FindResourceW(GetModuleHandleW(L"scenara5.dll"), MAKEINTRESOURCEW(1), RT_BITMAP));
}

TEST(Server, WorksAgainAfterItHasBeenUnloaded) {
    for (int round = 0; round < 2; ++round) {
        Host().ShowBlank();
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(L"scenara5.dll"), nullptr);
    }
}

// Compiled hosts call by vtable position, and scripts by DISPID.
TEST(Server, TheTypeLibraryKeepsPositionsAndDispids) {
    ComPtr<ITypeInfo> info;
    CreateObject<IDispatch>(CLSID_Scenara5)->GetTypeInfo(0, 0, &info);
    const struct {
        UINT position;
        const wchar_t* name;
        DISPID id;
    } members[] = {{7, L"BeginTracks", 0x2710},
                   {11, L"Settings", 35000},
                   {13, L"SetMediaData", 0x9C40},
                   {20, L"Refresh", 0xD6D8},
                   {28, L"GetAddParam", 63000},
                   {30, L"GetScreen", 0xFC},
                   {55, L"trackType", 0x258},
                   {58, L"BeginTrackPoint", 702},
                   {76, L"BeginTrackTrajectoryPolyline", 720}};
    for (const auto& member : members) {
        FUNCDESC* function = nullptr;
        ASSERT_EQ(info->GetFuncDesc(member.position, &function), S_OK);
        EXPECT_EQ(function->memid, member.id) << member.name;
        info->ReleaseFuncDesc(function);
        auto* name = const_cast<wchar_t*>(member.name);
        DISPID id = 0;
        info->GetIDsOfNames(&name, 1, &id);
        EXPECT_EQ(id, member.id) << member.name;
    }
}

}  // namespace

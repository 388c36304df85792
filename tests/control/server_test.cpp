/*
 * Looks at the libraries as COM servers: their registry entries, their loading and unloading, and
 * the type library that hosts and importers read. The registration test removes the entries and
 * then writes them again, so it must run to its end for the class to stay registered. Other tests
 * count what remains in the process after repeated unloading, or walk the functions of an
 * interface through its type information.
 */
#include <olectl.h>
#include <transform_engine.h>

#include "hostile/resource_probe.h"
#include "platform/com/module.h"
#include "support/container.h"
#include "support/host.h"
#include "support/paths.h"

using namespace Platform;
using namespace Testing;

namespace {

std::wstring GuidText(REFGUID id) {
    // The text of a GUID has 38 characters, and StringFromGUID2 counts the terminator as well, so
    // it returns 39 and the string takes 38.
    wchar_t text[39];
    return {text, static_cast<size_t>(StringFromGUID2(id, text, 39) - 1)};
}

std::optional<std::wstring> RegistryText(const std::wstring& key, const wchar_t* name = nullptr) {
    wchar_t text[MAX_PATH];
    DWORD size = sizeof text;
    // Any failure gives no value: an absent key, a type other than text, or text longer than the
    // buffer. A null name reads the default value of the key.
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size))
        return std::nullopt;
    return text;
}

bool KeyExists(const std::wstring& key) {
    HKEY handle = nullptr;
    // The key is closed only if it was opened, as && stops at the first failure.
    return RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), &handle) == 0 && RegCloseKey(handle) == 0;
}

TEST(Server, UnregistersCompletelyAndRegistersAgain) {
    // The object keeps the library in the process while its registry entries come and go; the
    // resource lookup at the end needs the module to be loaded.
    const auto keepLoaded = CreateObject<IUnknown>(CLSID_Scenara5);
    const std::wstring classKey = L"CLSID\\" + GuidText(CLSID_Scenara5);
    const std::wstring keys[] = {classKey,
                                 L"Orbelle5.Scenara5",
                                 L"Orbelle5.Scenara5.1",
                                 L"TypeLib\\" + GuidText(LIBID_Scenara5Lib),
                                 L"Interface\\" + GuidText(IID_IScenara5),
                                 L"Interface\\" + GuidText(DIID__Scenara5Events)};

    // As if the library had been moved since it was registered.
    const std::wstring formerPath = BesideProgram(L"gone\\scenara5.dll");
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads the type library without registering it, so that the next call can
    // register it under a path where no file exists. Unregistering must then remove the entry
    // without relying on that path.
    ASSERT_EQ(LoadTypeLibEx(BesideProgram(L"scenara5.dll").c_str(), REGKIND_NONE, &library), S_OK);
    ASSERT_EQ(RegisterTypeLib(library.Get(), MakeBstr(formerPath).get(), nullptr), S_OK);

    EXPECT_EQ(CallExport(L"scenara5.dll", "DllUnregisterServer"), S_OK);
    for (const std::wstring& key : keys) EXPECT_FALSE(KeyExists(key)) << key;
    EXPECT_EQ(CallExport(L"scenara5.dll", "DllUnregisterServer"), S_OK) << "with nothing left to remove";

    ASSERT_EQ(CallExport(L"scenara5.dll", "DllRegisterServer"), S_OK);
    for (const std::wstring& key : keys) EXPECT_TRUE(KeyExists(key)) << key;
    EXPECT_TRUE(KeyExists(classKey + L"\\Control"));
    EXPECT_EQ(RegistryText(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // The number after the comma is the resource ID of the bitmap, which the next line looks up in
    // the module.
    EXPECT_EQ(RegistryText(classKey + L"\\ToolboxBitmap32"), BesideProgram(L"scenara5.dll, 1"));
    EXPECT_TRUE(FindResourceW(GetModuleHandleW(L"scenara5.dll"), MAKEINTRESOURCEW(1), RT_BITMAP));
}

TEST(Server, NothingGrowsWhileAHostFreesItsUnusedLibraries) {
    // Each cycle loads the libraries, drops the objects at once and unloads with no delay. The
    // slot is freed again right away, so asking does not use one up; a slot lost in a cycle would
    // change the answer.
    const auto nextFreeSlotAfter = [](int cycles) {
        for (; cycles > 0; --cycles) {
            for (const CLSID& id : {CLSID_Scenara5, CLSID_PixelFrame, CLSID_TransformEngine})
                EXPECT_TRUE(CreateObject<IUnknown>(id));
            CoFreeUnusedLibrariesEx(0, 0);
        }
        const DWORD slot = TlsAlloc();
        TlsFree(slot);
        return slot;
    };
    // Two cycles come first so that whatever is allocated just once is already in the baseline.
    const DWORD slot = nextFreeSlotAfter(2);
    const int blocks = CountProcessHeapBlocks();
    constexpr int kCycles = 20;
    EXPECT_EQ(nextFreeSlotAfter(kCycles), slot);
    // A single block lost per cycle would make the difference 20, which fails. A few stray blocks
    // are tolerated.
    EXPECT_LT(CountProcessHeapBlocks() - blocks, kCycles);
    // After all the unloading, the control must still load and draw.
    Host().ShowBlank();
}

#ifndef _WIN64  // 64-bit code unwinds through the system
// In a process of its own, since the run-time must be there before the library is.
TEST(ServerDeathTest, ThrowsAndCatchesInAHostWithTheSharedRunTime) {
    const auto provoke = [] {
        const std::wstring runTime = BesideProgram(L"shared_run_time\\libgcc_s_dw2-1.dll");
        // With this flag, the libraries that the run-time itself needs are looked for in its own
        // folder and not in that of the program.
        if (!LoadLibraryExW(runTime.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) return false;
        // The null pointers make each of the three classes fail inside a call, and the failure has
        // to come back as a result code.
        return CreateObject<IScenara5>(CLSID_Scenara5)->get_viewZoom(nullptr) == E_POINTER &&
               CreateObject<IPixelFrame>(CLSID_PixelFrame)->get_Width(nullptr) == E_POINTER &&
               CreateObject<ITransformEngine>(CLSID_TransformEngine)->Run(nullptr) == E_POINTER;
    };
    // The statement runs in a child process, and its exit code carries the answer back.
    EXPECT_EXIT(ExitProcess(provoke() ? 0 : 1), testing::ExitedWithCode(0), "");
}
#endif

// Calls `visit` for each function of the class's default interface.
template <typename Visit>
void ForEachFunction(REFCLSID classId, Visit visit) {
    // GetFuncDesc fails for the first position past the end, which stops the loop. Each
    // description is released right after the visit, so a visitor must copy what it wants to keep.
    ComPtr<ITypeInfo> info;
    CreateObject<IDispatch>(classId)->GetTypeInfo(0, 0, &info);
    FUNCDESC* function = nullptr;
    for (UINT position = 0; info->GetFuncDesc(position, &function) == S_OK; ++position) {
        visit(*info.Get(), *function);
        info->ReleaseFuncDesc(function);
    }
}

TEST(Server, ImportersFindThreeColorsAndNoResultThatIsAPointer) {
    int colors = 0;
    ForEachFunction(CLSID_Scenara5, [&](ITypeInfo& info, const FUNCDESC& function) {
        // A property that is written has its type in its parameter, and one that is read has it in
        // its result. Both must be looked at to find each colour twice.
        const TYPEDESC& type = function.invkind == INVOKE_PROPERTYPUT ? function.lprgelemdescParam->tdesc
                                                                      : function.elemdescFunc.tdesc;
        ComPtr<ITypeInfo> alias;
        if (type.vt != VT_USERDEFINED || FAILED(info.GetRefTypeInfo(type.hreftype, &alias))) return;
        TYPEATTR* about = nullptr;
        if (FAILED(alias->GetTypeAttr(&about))) return;
        // The GUID is copied because releasing the attributes frees the memory that holds it.
        const GUID id = about->guid;
        alias->ReleaseTypeAttr(about);
        BSTR name = nullptr;
        alias->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        // Importers know the type by its name, and property browsers by its GUID.
        colors += TextOf(UniqueBstr(name).get()) == L"OLE_COLOR" && id == GUID_COLOR;
    });
    EXPECT_EQ(colors, 2 * 3) << "each is read and written";

    ForEachFunction(CLSID_PixelFrame, [](ITypeInfo&, const FUNCDESC& function) {
        EXPECT_NE(function.elemdescFunc.tdesc.vt, VT_PTR) << std::hex << function.memid;
    });
}

// Compiled hosts call by vtable position, and scripts by DISPID.
TEST(Server, TheTypeLibraryKeepsPositionsAndDispids) {
    ComPtr<ITypeInfo> info;
    CreateObject<IDispatch>(CLSID_Scenara5)->GetTypeInfo(0, 0, &info);
    // The three functions of IUnknown and the four of IDispatch take positions 0 to 6, so
    // BeginTracks at 7 is the first of the interface's own. Inserting a function anywhere but at
    // the end shifts those after it and breaks compiled hosts.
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
        // A failure here must stop the test, as the next line reads through the pointer.
        ASSERT_EQ(info->GetFuncDesc(member.position, &function), S_OK);
        EXPECT_EQ(function->memid, member.id) << member.name;
        info->ReleaseFuncDesc(function);
        // GetIDsOfNames takes a pointer to non-const text, hence the cast.
        auto* name = const_cast<wchar_t*>(member.name);
        DISPID id = 0;
        info->GetIDsOfNames(&name, 1, &id);
        EXPECT_EQ(id, member.id) << member.name;
    }
}

}  // namespace

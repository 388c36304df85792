#include "control/control.h"
#include "control/controllers.h"
#include "platform/com/server.h"

std::span<const Platform::ComClass> Platform::ServerClasses() {
    // OLEMISC_RECOMPOSEONRESIZE, CANTLINKINSIDE, INSIDEOUT, ACTIVATEWHENVISIBLE and SETCLIENTSITEFIRST.
    static constexpr wchar_t kMiscStatus[] = L"131473";
    static constexpr RegistryEntry kControlEntries[] = {
        {L"Control"},
        {L"MiscStatus", kMiscStatus},
        {L"MiscStatus\\1", kMiscStatus},
        {L"ToolboxBitmap32", L"%MODULE%, 1"},
        {L"Version", L"1.0"},
    };
    static const ComClass kClasses[] = {
        {CLSID_Scenara5, L"Scenara5 Class", L"Orbelle5.Scenara5", CreateInstanceOf<Scenara5>,
         kControlEntries},
        {CLSID_CTrackController, L"TrackController Class", L"Orbelle5.TrackController",
         CreateInstanceOf<CTrackController>},
        {CLSID_CTextController, L"TextController Class", L"Orbelle5.TextTrackController",
         CreateInstanceOf<CTextController>},
    };
    return kClasses;
}

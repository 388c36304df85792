#include "control/mouse_pointers.h"

#include "control/resources/resource_ids.h"
#include "platform/com/module.h"

MousePointerCodes PointerCodeOf(Tracking::TrackCursorKind kind) {
    using enum Tracking::TrackCursorKind;
    switch (kind) {
        case kHand: return kPointerHand;
        case kSizeWE: return kPointerSizeWE;
        case kSizeNS: return kPointerSizeNS;
        case kSizeNWSE: return kPointerSizeNWSE;
        case kSizeNESW: return kPointerSizeNESW;
        case kSizeAll: return kPointerSizeAll;
        case kCross: return kPointerCross;
        case kRotate: return kPointerRotate;
        case kIBeam: return kPointerIBeam;
        case kFrameMove: return kPointerFrameMove;
        default: return kPointerOfTrack;
    }
}

HCURSOR LoadPointer(LONG code) {
    const auto system = [](const wchar_t* name) { return LoadCursorW(nullptr, name); };
    const auto own = [](WORD id) { return LoadCursorW(Platform::ModuleHandle(), MAKEINTRESOURCEW(id)); };
    switch (code) {
        case kPointerArrow: return system(IDC_ARROW);
        case kPointerCross: return system(IDC_CROSS);
        case kPointerIBeam: return system(IDC_IBEAM);
        case kPointerIcon: return system(IDC_ICON);
        case kPointerSize:
        case kPointerSizeAll: return system(IDC_SIZEALL);
        case kPointerSizeNESW: return system(IDC_SIZENESW);
        case kPointerSizeNS: return system(IDC_SIZENS);
        case kPointerSizeNWSE: return system(IDC_SIZENWSE);
        case kPointerSizeWE: return system(IDC_SIZEWE);
        case kPointerUpArrow: return system(IDC_UPARROW);
        case kPointerWait: return system(IDC_WAIT);
        case kPointerNo: return system(IDC_NO);
        case kPointerAppStarting: return system(IDC_APPSTARTING);
        case kPointerHelp: return system(IDC_HELP);
        case kPointerHand: return system(IDC_HAND);
        case kPointerRotate: return own(IDC_ROTATE);
        case kPointerFrameMove: return own(IDC_FRAME_MOVE);
        default: return nullptr;
    }
}

/*
 * Tells the COM server which four classes this component offers and how to create an object of
 * each.
 */
#include "container.h"
#include "converter.h"
#include "format.h"
#include "frame.h"
#include "platform/com/server.h"

std::span<const Platform::ComClass> Platform::ServerClasses() {
    using namespace PixelFrames;
    // Static, because the returned span only points at the array. The frame alone is listed as
    // Both, which goes with the free-threaded marshaler it aggregates.
    static const ComClass kClasses[] = {
        {CLSID_PixelFrame, L"PixelFrame Class", L"Orbelle5.PixelFrame", CreateInstanceOf<Frame>, {}, L"Both"},
        {CLSID_PixelFrameFormat, L"PixelFrameFormat Class", L"Orbelle5.PixelFrameFormat",
         CreateInstanceOf<Format>},
        {CLSID_PixelFrameConverter, L"PixelFrameConverter Class", L"Orbelle5.PixelFrameConverter",
         CreateInstanceOf<Converter>},
        {CLSID_PixelFrameContainer, L"PixelFrameContainer Class", L"Orbelle5.PixelFrameContainer",
         CreateInstanceOf<Container>},
    };
    return kClasses;
}

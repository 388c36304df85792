/*
 * Tells the COM server about this component's one class, the engine, and how to create it.
 */
#include "engine.h"
#include "platform/com/server.h"

std::span<const Platform::ComClass> Platform::ServerClasses() {
    static const ComClass kClasses[] = {
        {CLSID_TransformEngine, L"TransformEngine Class", L"Orbelle5.TransformEngine",
         CreateInstanceOf<Transforms::Engine>},
    };
    return kClasses;
}

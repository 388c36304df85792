#include "support/floating_point.h"

#include "support/host.h"

using namespace Testing;

namespace {

TEST(TrappingHost, NothingTrapsAndTheControlPaintsOn) {
    const struct {
        const char* name;
        void (*act)(Host&);
    } cases[] = {
        {"zoom 0", [](Host& host) { host->put_viewZoom(0); }},
        {"an overflowing zoom", [](Host& host) { host->put_viewZoom(1.7e308), host->ZoomIn(); }},
        {"a fit into no height",
         [](Host& host) {
             host.Resize({100, 0}), host->ZoomToFit(), host.Resize({100, 80});
         }},
        {"a sector without size", [](Host& host) { host->BeginTrackSimpleSector(50, 40, 0, 0, 0, 90); }},
        {"a flat box",
         [](Host& host) { host->BeginTrackRectangleRotatableFixedAspect(10, 40, 90, 40, 0, 0); }},
        {"Direct3D",
         [](Host& host) {
             host.SetParam(L"CustomizeScheme", 1);
             host.SetParam(L"EnableFastWindow", 1);
             host.SetParam(L"EnableFastWindow", 0);
         }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        const UnmaskedTraps traps;
        {
            Host host({100, 80});
            host.ShowBlank();
            host.Events().handler = [](const Event&) { EXPECT_EQ(FloatingPointUnit::Now(), kTrapping); };
            act(host);
            host.Drag({{90, 40}, {95, 60}});
            host.ShowBlank(0x00FF00);
            EXPECT_EQ(host.Screenshot().At(2, 2), 0x00FF00U);
        }
        EXPECT_EQ(FloatingPointUnit::Now(), kTrapping);
    }
}

TEST(TrappingHost, KeepsWhatItsHandlerSetsAndLendsTheControlNoneOfIt) {
    constexpr FloatingPointUnit kRoundingUp{0x1B72, 0, 0x5900};
    Host host({100, 80});
    host.ShowBlank();
    const UnmaskedTraps traps;
    host.Events().handler = [&](const Event&) { kRoundingUp.Install(); };
    host->Refresh();
    EXPECT_EQ(FloatingPointUnit::Now(), kRoundingUp);

    double zoom = 0;
    host->put_viewZoom(0.1);
    host->ZoomOut();
    host->get_viewZoom(&zoom);
    constexpr double kToNearest = 0.1 * (1 / 1.5);
    EXPECT_EQ(zoom, kToNearest);
}

}  // namespace

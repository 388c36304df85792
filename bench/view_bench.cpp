#include "full_screen.h"

namespace Benchmark {

TEST_F(FullScreen, ComposedRefresh) {
    host.SetParam(L"CustomizeScheme", 1);
    ExpectRatio(
        "composed Refresh / StretchDIBits, COLORONCOLOR", 3.0, [&] { host->Refresh(); },
        StretchAndPresent(COLORONCOLOR));
}

}  // namespace Benchmark

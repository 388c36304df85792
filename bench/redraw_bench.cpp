/*
 * Compares the control's plain redraws and track moves with GDI calls that fill the same window.
 */
#include "full_screen.h"

namespace Benchmark {

TEST_F(FullScreen, NearestRefresh) {
    ExpectRatio(
        "nearest Refresh / StretchDIBits, COLORONCOLOR", 1.0, [&] { host->Refresh(); },
        StretchAndPresent(COLORONCOLOR));
}

TEST_F(FullScreen, BilinearRefresh) {
    host->put_InterpolationMode(1);
    ExpectRatio(
        "bilinear Refresh / StretchDIBits, HALFTONE", 0.3, [&] { host->Refresh(); },
        StretchAndPresent(HALFTONE));
}

TEST_F(FullScreen, MoveTrack) {
    // Begun once, outside the timed work, so each round times a single move.
    host->BeginTrackRectangle(1200, 700, 2400, 1400);
    ExpectRatio(
        "MoveTrack / SetDIBitsToDevice", 2.0, [&] { host->MoveTrack(1, 1); }, CopyAndPresent());
}

}  // namespace Benchmark

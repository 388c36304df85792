/*
 * Measures refreshes with the CustomizeScheme parameter set, with and without interpolation mode
 * 1, and adds a change of frame and a smaller zoom.
 */
#include "full_screen.h"

namespace Benchmark {

TEST_F(FullScreen, ComposedRefresh) {
    host.SetParam(L"CustomizeScheme", 1);
    ExpectRatio(
        "composed Refresh / StretchDIBits, COLORONCOLOR", 3.0, [&] { host->Refresh(); },
        StretchAndPresent(COLORONCOLOR));
}

TEST_F(FullScreen, ComposedBilinear) {
    host.SetParam(L"CustomizeScheme", 1);
    host->put_InterpolationMode(1);
    const Work baseline = StretchAndPresent(HALFTONE);
    ExpectRatio(
        "composed bilinear Refresh / StretchDIBits, HALFTONE", 0.4, [&] { host->Refresh(); }, baseline);

    const auto next = Testing::MakeFrame(kImage, Testing::Numbered);
    ExpectRatio(
        "composed bilinear SetMediaData / StretchDIBits, HALFTONE", 0.7,
        [&] { host->SetMediaData(next.Get()); }, baseline);

    // The picture then covers 1728 x 972 of the 1920 x 1080 window, while the baseline goes on
    // stretching at 0.73.
    host->put_viewZoom(0.45);  // which brings all four edges into view
    ExpectRatio(
        "composed bilinear Refresh at zoom 0.45 / StretchDIBits, HALFTONE", 0.4, [&] { host->Refresh(); },
        baseline);
}

}  // namespace Benchmark

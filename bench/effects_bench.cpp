#include "full_screen.h"
#include "platform/gdi_plus.h"

namespace Benchmark {

// The picture covers some 880 x 510 window pixels. GDI+ is given it at that size already.
TEST_F(FullScreen, MoveATrackingImage) {
    const auto container = Platform::CreateObject<IPixelFrameContainer>(CLSID_PixelFrameContainer);
    container->SetItem(2, Testing::MakeFrame({640, 480}, Testing::Numbered).Get());
    host.SetParam(L"CustomizeScheme", 1);
    host.SetParam(L"SetImageTracking", container.Get());
    host.SetParam(L"SetImageTrackingAlpha", 128);
    host->BeginTrackRectangle(1200, 700, 2400, 1400);

    Gdiplus::Bitmap scaled(876, 511, PixelFormat32bppARGB);
    Gdiplus::Graphics(&scaled).Clear(Gdiplus::Color(128, 255, 0, 0));
    Gdiplus::Bitmap frame(kWindow.cx, kWindow.cy, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&frame);
    graphics.Clear(Gdiplus::Color::White);
    const Work present = CopyAndPresent();
    ExpectRatio(
        "MoveTrack with a tracking image / unscaled GDI+ DrawImage", 1.5, [&] { host->MoveTrack(1, 1); },
        [&] {
            graphics.DrawImage(&scaled, 400, 250, 876, 511);
            present();
        });
}

}  // namespace Benchmark

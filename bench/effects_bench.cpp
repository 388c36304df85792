/*
 * Bounds what two extras drawn over the picture may cost. One benchmark sets moves of a tracking
 * image against a single unscaled GDI+ DrawImage and a present; the other sets an overlay against
 * one a tenth as long. Setup stays outside the timed work.
 */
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

    // The tracked rectangle is 1200 x 700 image pixels, so at zoom 0.73 it covers 876 x 511.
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

TEST_F(FullScreen, DrawALongOverlay) {
    Testing::Host shorter({800, 600});
    // The returned work refers to the host, so the host has to outlive it. At five characters a
    // word, 4000 words make 20,000 characters.
    const auto refreshWithOverlay = [](Testing::Host& target, int words) -> Work {
        std::wstring text;
        while (words-- > 0) text += L"word ";
        target.SetParam(L"CustomizeScheme", 1);
        target.ShowBlank();
        target.SetParam(L"SetText", text);
        target.SetParam(L"SetTextXmlEffect",
                        L"<overlay font-name='Tahoma' font-size='4' rect-right='30000' rect-bottom='100'/>");
        return [&target] { target->Refresh(); };
    };
    // Both hosts need the same window size, or the ratio would also measure the area.
    host.Resize({800, 600});
    ExpectRatio("Refresh with an overlay of 20,000 characters / 2,000", 10, refreshWithOverlay(host, 4000),
                refreshWithOverlay(shorter, 400), 5);
}

}  // namespace Benchmark

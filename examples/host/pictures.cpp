#include "pictures.h"

#include <gdiplus.h>

#include "check.h"

using namespace Gdiplus;
using Microsoft::WRL::ComPtr;

namespace {

// This is how a host hands over its pixels: describe the frame, let it allocate, then fill its buffer.
ComPtr<IPixelFrame> FrameOf(Bitmap& bitmap) {
    constexpr LONG kBgra32TopDown = 0x40;
    constexpr LONG kAllPlanes = -1;
    const Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));

    ComPtr<IPixelFrame> frame;
    Check(SUCCEEDED(CoCreateInstance(CLSID_PixelFrame, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&frame))),
          "pixelframe.dll is not registered");
    frame->put_ColorSpace(kBgra32TopDown);
    frame->put_Width(all.Width);
    frame->put_Height(all.Height);
    Check(SUCCEEDED(frame->Allocate()), "the picture is too large");
    frame->PrepareWrite(kAllPlanes);
    BYTE* buffer = nullptr;
    frame->get_Buffer(&buffer);

    BitmapData target{bitmap.GetWidth(), bitmap.GetHeight(), all.Width * 4, PixelFormat32bppARGB, buffer, 0};
    Check(bitmap.LockBits(&all, ImageLockModeRead | ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                          &target) == Ok,
          "cannot read the picture's pixels");
    bitmap.UnlockBits(&target);
    return frame;
}

}  // namespace

ComPtr<IPixelFrame> LoadFrame(const wchar_t* path) {
    Bitmap bitmap(path);
    Check(bitmap.GetLastStatus() == Ok,
          "cannot read the picture: it is damaged or cut short, or else not a PNG, JPEG, BMP, GIF or TIFF "
          "file");
    return FrameOf(bitmap);
}

ComPtr<IPixelFrame> PaintFrame() {
    const Rect all(0, 0, 960, 540);
    Bitmap bitmap(all.Width, all.Height, PixelFormat32bppARGB);
    {
        Graphics graphics(&bitmap);
        const LinearGradientBrush sky(all, 0xFF070B24, 0xFF27408B, LinearGradientModeVertical);
        const SolidBrush moon(0xFFFFF3C4);
        const SolidBrush farHills(0xFF1B3350);
        const SolidBrush nearHills(0xFF0E2226);
        graphics.FillRectangle(&sky, all);
        graphics.FillEllipse(&moon, 420, 190, 130, 130);
        graphics.FillEllipse(&farHills, 380, 350, 900, 500);
        graphics.FillEllipse(&nearHills, -300, 390, 1050, 500);
    }
    return FrameOf(bitmap);
}

void SaveScreenshot(HWND window, const wchar_t* pngPath) {
    constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    RECT client;
    GetClientRect(window, &client);
    Bitmap bitmap(client.right, client.bottom, PixelFormat24bppRGB);
    {
        Graphics graphics(&bitmap);
        HDC source = GetDC(window);
        HDC target = graphics.GetHDC();
        BitBlt(target, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
        graphics.ReleaseHDC(target);
        ReleaseDC(window, source);
    }
    Check(bitmap.Save(pngPath, &kPngEncoder, nullptr) == Ok, "cannot write the screenshot");
}

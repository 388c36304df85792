/*
 * Lets tests draw through GDI and read the result straight from memory, since the bitmap selected
 * into the DC is a DIB section. The methods that touch pixels go through Pixels, which flushes GDI
 * first. Colours are compared without the top byte of the stored pixel.
 */
#include "support/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/gdi_plus.h"
#include "support/paths.h"

namespace Testing {

Canvas::Canvas(int width, int height, Rgb fill) : size_{width, height} {
    // The negative height puts the top row first, which At relies on for y * width + x.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    bitmap_.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits_, nullptr, 0));
    dc_.reset(CreateCompatibleDC(nullptr));
    SelectObject(dc_.get(), bitmap_.get());
    Fill(fill);
}

void Canvas::Fill(Rgb color) {
    std::ranges::fill(Pixels(), color);
}

Rgb Canvas::At(int x, int y) const {
    if (x < 0 || x >= size_.cx || y < 0 || y >= size_.cy) throw std::out_of_range("not on the canvas");
    return Pixels()[y * size_.cx + x] & 0xFFFFFF;
}

// Right and bottom are exclusive, and an area reaching off the canvas throws in At.
int Canvas::Count(Rgb color, const RECT& area) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) count += At(x, y) == color;
    }
    return count;
}

bool Canvas::operator==(const Canvas& other) const {
    const auto sameColor = [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; };
    return Width() == other.Width() && std::ranges::equal(Pixels(), other.Pixels(), sameColor);
}

void Canvas::Save(const std::wstring& name) const {
    constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const std::wstring folder = BesideProgram(L"pictures");
    CreateDirectoryW(folder.c_str(), nullptr);
    Gdiplus::Bitmap picture(size_.cx, size_.cy, size_.cx * 4, PixelFormat32bppRGB,
                            reinterpret_cast<BYTE*>(Pixels().data()));
    EXPECT_EQ(picture.Save((folder + L"\\" + name + L".png").c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
}

std::span<std::uint32_t> Canvas::Pixels() const {
    // GDI may batch drawing calls, so without this the memory could lag behind them.
    GdiFlush();
    return {static_cast<std::uint32_t*>(bits_), static_cast<size_t>(size_.cx) * size_.cy};
}

}  // namespace Testing

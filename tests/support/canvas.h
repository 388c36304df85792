#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "platform/handles.h"

namespace Testing {

// A colour as 0xRRGGBB, the way it lies in a 32-bit pixel. A COLORREF has red and blue the other way round.
using Rgb = std::uint32_t;

// A top-down 32-bit bitmap to draw on and to look at.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill = 0xFFFFFF);

    HDC DC() const { return dc_.get(); }
    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }

    void Fill(Rgb color);
    Rgb At(int x, int y) const;
    int Count(Rgb color) const { return Count(color, {0, 0, size_.cx, size_.cy}); }
    int Count(Rgb color, const RECT& area) const;
    bool operator==(const Canvas& other) const;

    // Writes pictures/<name>.png beside the test program, for a person to look at.
    void Save(const std::wstring& name) const;

private:
    std::span<std::uint32_t> Pixels() const;

    SIZE size_;
    void* bits_ = nullptr;
    Platform::UniqueBitmap bitmap_;
    Platform::UniqueMemoryDC dc_;  // goes first, and so lets go of the bitmap
};

}  // namespace Testing

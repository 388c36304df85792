#pragma once

#include <windows.h>

#include <optional>

#include "platform/handles.h"

// The two colour values of a style that are not a COLORREF.
inline constexpr int TRACKCOLOR_NONE = -1;
inline constexpr int TRACKCOLOR_XOR = -2;  // inverts, and so shows on any image

namespace Rendering::Gdi {

// Selects a pen, a brush and their raster operation into a device context, and takes them out again.
class CGdiPen {
public:
    CGdiPen() = default;
    CGdiPen(const CGdiPen&) = delete;
    CGdiPen& operator=(const CGdiPen&) = delete;
    ~CGdiPen() { Restore(); }

    // Undoes the previous selection first.
    void Select(HDC dc, int penColor, int brushColor, int width, int penStyle);

    // A stock pen or brush stays selected: only what was created here is swapped back.
    void Restore();

private:
    HDC dc_ = nullptr;
    int previousRop_ = 0;
    std::optional<COLORREF> previousBackground_;
    Platform::UniquePen pen_;
    Platform::UniqueBrush brush_;
    HGDIOBJ replacedPen_ = nullptr;
    HGDIOBJ replacedBrush_ = nullptr;
};

}  // namespace Rendering::Gdi

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi_plus.h"

namespace Transforms {

enum class Metric { kPixels = 0, kFractionsOfFrame = 3 };

// In doubles: at a high zoom it reaches further than a float can count pixels.
struct Box {
    double left;
    double top;
    double right;
    double bottom;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// As much of a Brushwerk-DrawAnimatedText element as this engine draws.
struct TextTransform {
    std::wstring text;
    Metric metric;
    Box rect;
    float degrees;  // clockwise about the centre of the rectangle
    std::wstring fontName;
    float fontSize;  // a point is a pixel, as in the text tracks; 0 leaves the size to the rectangle
    int fontStyle;
    Gdiplus::StringAlignment horizontal;
    Gdiplus::StringAlignment vertical;
    Gdiplus::Color color;
};

// Nothing for a text that is not well formed, lacks that element or names another metric.
std::optional<TextTransform> ReadTextTransform(std::wstring_view xml);

}  // namespace Transforms

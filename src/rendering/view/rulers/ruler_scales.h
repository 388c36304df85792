#pragma once

// Where the ticks and labels of one ruler go. Whatever the zoom and the origin, their number is bounded by
// the ruler's length.

#include <string>
#include <vector>

namespace ImageRendering {

enum class RulerSide { kTop, kLeft, kBottom, kRight };

constexpr bool IsVertical(RulerSide side) {
    return side == RulerSide::kLeft || side == RulerSide::kRight;
}

struct RulerAxis {
    RulerSide side;
    int extent;     // the ruler's length
    double origin;  // the window position of its zero
    double zoom;    // positive
};

// Positions run along the ruler and lengths inward from the view's edge, in window pixels.
struct RulerTick {
    float position;
    float length;
};

struct RulerLabel {
    int position;
    std::wstring text;
};

struct RulerMarks {
    std::vector<RulerTick> ticks;
    std::vector<RulerLabel> labels;  // each is drawn only if it fits
};

RulerMarks PixelMarks(const RulerAxis& axis);
RulerMarks CentimeterMarks(const RulerAxis& axis, int pixelsPerInch);
RulerMarks InchMarks(const RulerAxis& axis, int pixelsPerInch);

// A unit is `unitWidth` image pixels; `unitRange` is the distance of the small ticks, as a fraction of it.
RulerMarks CustomUnitMarks(const RulerAxis& axis, int unitWidth, double unitRange);

}  // namespace ImageRendering

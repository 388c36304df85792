#include "rendering/view/rulers/ruler_scales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>

#include "rendering/view/view_layout.h"

namespace ImageRendering {
namespace {

using std::trunc;

constexpr float kMinorLength = kRulerThickness * 0.25f;
constexpr int kWholeMinorLength = static_cast<int>(kMinorLength);
constexpr int kHalfStepLength = static_cast<int>(kRulerThickness * 0.55f);
constexpr int kTenthStepLength = static_cast<int>(kRulerThickness * 0.18f);

// A vertical label runs upward, so one that starts this far below the view can still show.
constexpr int kLabelReach = 50;

// Empty for a number that is too long for any ruler.
std::wstring LabelText(double number, int decimals) {
    char text[32];
    const auto [end, error] = std::to_chars(text, std::end(text), number, std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::wstring(text, end) : std::wstring();
}

// Collects the marks that lie on the ruler, and walks the image coordinates that get a label.
class Ruler : public RulerAxis {
public:
    // `step` is the image pixels from one label to the next, at least 1.
    Ruler(const RulerAxis& axis, double step)
        : RulerAxis(axis), step_(step), first_(trunc(-origin * (1 / zoom) / step) * step) {}

    double FirstPosition() const { return first_ * zoom + origin; }

    // Whether every window pixel gets a major tick, which leaves nothing else to be seen.
    bool IsSolid() const { return step_ * zoom < 1; }

    // Calls `mark` with the image coordinate and the window position of each step.
    template <typename Mark>
    void ForEachStep(Mark mark) const {
        // Steps that crowd into one window pixel cannot be told apart, so only one of them is marked.
        const double stride = step_ * std::max(1.0, std::floor(1 / (step_ * zoom)));
        const double last = trunc((extent - origin) * (1 / zoom));
        // The count ends the run where coordinates are so large that a stride no longer moves them.
        for (int i = 0; i <= 2 * extent + 2; ++i) {
            const double coordinate = first_ + i * stride;
            const double position = trunc(coordinate * zoom + origin);
            if (!(coordinate <= last && std::isfinite(position))) break;
            mark(coordinate, position);
        }
    }

    void AddTick(double position, float length) {
        if (position >= 0 && position <= extent)
            marks.ticks.push_back({static_cast<float>(position), length});
    }

    void AddLabel(double position, std::wstring text) {
        if (IsSolid() || position > extent + kLabelReach) return;
        marks.labels.push_back({static_cast<int>(position), std::move(text)});
    }

    RulerMarks marks;

private:
    double step_;
    double first_;  // the multiple of the step that is nearest the view's edge, on the origin's side of it
};

// The pixel scale and the custom scale: a label about every so many window pixels, then small ticks.
struct LinearScale {
    int majorSpacing;
    double minorSpacing;  // up to the zoom at which image pixels are wider than this
    double unit;          // image pixels
    int decimals;
};

void AddLinearLeadIn(Ruler& ruler, double spacing) {
    const bool exact = ruler.side == RulerSide::kTop;
    const double start = exact ? ruler.FirstPosition() : trunc(ruler.origin);
    const double end = std::min<double>(start, ruler.extent);
    for (double position = std::fmod(start, spacing); position <= end; position += spacing) {
        if (position > 0) ruler.AddTick(position, exact ? kMinorLength : kWholeMinorLength);
    }
}

// From `position`, which may lie far before the view, up to the next label.
void AddMinorTicks(Ruler& ruler, double position, double spacing, int majorSpacing) {
    const double first = position < -spacing ? std::fmod(position, spacing) : position + spacing;
    const double end = std::min(position + majorSpacing - 1, ruler.extent + 1.0);
    for (double tick = first; tick < end; tick += spacing) ruler.AddTick(tick, kWholeMinorLength);
}

RulerMarks LinearMarks(const RulerAxis& axis, const LinearScale& scale) {
    const double minorSpacing = std::max({1.0, trunc(scale.minorSpacing), trunc(axis.zoom)});
    Ruler ruler(axis, std::max(1.0, trunc(scale.majorSpacing / axis.zoom)));
    if (axis.origin > 0) AddLinearLeadIn(ruler, minorSpacing);

    double previous = NAN;
    ruler.ForEachStep([&](double coordinate, double position) {
        if (position == std::exchange(previous, position)) return;
        AddMinorTicks(ruler, position, minorSpacing, scale.majorSpacing);
        if (position < kRulerThickness) return;
        ruler.AddTick(position, kRulerThickness);
        ruler.AddLabel(position, LabelText(coordinate / scale.unit, scale.decimals));
    });
    return std::move(ruler.marks);
}

// Centimetres and inches: a label every so many units, each step divided into ten.
struct MetricScale {
    double unit;  // image pixels
    int unitsPerLabel;
    double leadInOffset;
};

struct ZoomBand {
    double lowestZoom;
    int unitsPerLabel;
};

int UnitsPerLabel(std::span<const ZoomBand> bands, double zoom) {
    return std::ranges::find_if(bands, [&](const ZoomBand& band) { return zoom >= band.lowestZoom; })
        ->unitsPerLabel;
}

RulerMarks MetricMarks(const RulerAxis& axis, const MetricScale& scale) {
    const double step = std::max(1.0, trunc(scale.unit * scale.unitsPerLabel));
    Ruler ruler(axis, step);
    const auto addTenths = [&](double start, int direction) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            const double position = trunc(start + direction * trunc(tenth * step / 10) * axis.zoom);
            if (position <= kRulerThickness + 1) continue;
            ruler.AddTick(position, tenth == 5 ? kHalfStepLength : kTenthStepLength);
        }
    };

    if (axis.origin > 0) addTenths(trunc(ruler.FirstPosition()) - trunc(scale.leadInOffset), -1);
    ruler.ForEachStep([&](double coordinate, double position) {
        if (!ruler.IsSolid()) addTenths(position, +1);
        const bool vertical = IsVertical(axis.side);
        if (position < kRulerThickness + (vertical ? 1 : 0)) return;
        ruler.AddTick(position, kRulerThickness);
        if (vertical && position > axis.extent - kRulerThickness) return;
        ruler.AddLabel(position, LabelText(coordinate / step * scale.unitsPerLabel, 0));
    });
    return std::move(ruler.marks);
}

}  // namespace

RulerMarks PixelMarks(const RulerAxis& axis) {
    return LinearMarks(axis, {.majorSpacing = 100, .minorSpacing = 10, .unit = 1, .decimals = 0});
}

RulerMarks CustomUnitMarks(const RulerAxis& axis, int unitWidth, double unitRange) {
    const int unit = std::max(1, unitWidth);
    return LinearMarks(
        axis, {.majorSpacing = unit, .minorSpacing = unit * unitRange, .unit = 1.0 * unit, .decimals = 2});
}

RulerMarks CentimeterMarks(const RulerAxis& axis, int pixelsPerInch) {
    constexpr double kCentimetersPerInch = 2.540005;
    constexpr ZoomBand kBands[] = {{2, 1},     {1, 2},     {0.33, 5},   {0.16, 10},
                                   {0.08, 20}, {0.04, 50}, {0.02, 100}, {0, 200}};
    const double unit = pixelsPerInch / kCentimetersPerInch;
    const int unitsPerLabel = UnitsPerLabel(kBands, axis.zoom);
    return MetricMarks(axis, {unit, unitsPerLabel, unitsPerLabel == 1 ? 0 : unit / 10});
}

RulerMarks InchMarks(const RulerAxis& axis, int pixelsPerInch) {
    constexpr double kEveryInchZoom = 0.66;
    const ZoomBand bands[] = {
        {kEveryInchZoom, 1}, {0.33, 2}, {std::nextafter(0.12, 1.0), 5}, {0.08, 10}, {0.04, 20},
        {0.02, 50},          {0, 100}};
    const double unit = pixelsPerInch;
    double leadInOffset = unit / 10;
    if (axis.zoom >= kEveryInchZoom) leadInOffset *= axis.zoom == kEveryInchZoom ? 0 : axis.zoom;
    return MetricMarks(axis, {unit, UnitsPerLabel(bands, axis.zoom), leadInOffset});
}

}  // namespace ImageRendering

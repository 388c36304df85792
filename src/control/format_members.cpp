#include "control/control.h"
#include "tracking/drawing.h"

using namespace ImageRendering;

namespace {

struct TrackColorScheme {
    int linesPen;
    int linesBrush;
    int pointsPen;
    int pointsBrush;
};

constexpr TrackColorScheme TrackColorSchemes[] = {
    {TRACKCOLOR_XOR, TRACKCOLOR_NONE, TRACKCOLOR_XOR, TRACKCOLOR_XOR},
    {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000},
    {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF},
    {0x4080FF, 0xFFFFFF, 0x4080FF, 0xFFFFFF},
    {0x80FFFF, 0x800000, 0x80FFFF, 0x800000},
    {0x80FF00, 0x000000, 0x80FF00, 0x000000},
};

}  // namespace

STDMETHODIMP Scenara5::Refresh() {
    return Call([&] { Redraw(RedrawMode::kForced); });
}

STDMETHODIMP Scenara5::put_InterpolationMode(LONG value) {
    // A negative mode is kept, and no image is drawn in it.
    const LONG mode = value > kBilinear ? kNearest : value;
    viewManager_.Change([&](ViewSettings& view) { view.renderKind = RenderKind{mode}; });
    return Put(look_.interpolation, mode);
}

STDMETHODIMP Scenara5::put_formatMousePointer(LONG value) {
    mousePointer_ = value;
    return S_OK;
}

STDMETHODIMP Scenara5::put_formatBackColor1(OLE_COLOR value) {
    const Pixel color = kOpaque | PixelOfColor(Tracking::TranslateColor(value));
    viewManager_.Change([&](ViewSettings& view) { view.backClearColor = color; });
    return Put(look_.backColor1, value);
}

STDMETHODIMP Scenara5::put_trackColorScheme(LONG value) {
    if (value >= 0 && value < std::ssize(TrackColorSchemes)) {
        const TrackColorScheme& scheme = TrackColorSchemes[value];
        painter_.lines.penColor = scheme.linesPen;
        painter_.lines.brushColor = scheme.linesBrush;
        painter_.points.penColor = scheme.pointsPen;
        painter_.points.brushColor = scheme.pointsBrush;
    }
    return Put(colorScheme_, value);
}

#include <algorithm>
#include <cmath>

#include "control/control.h"

using ImageRendering::ViewSettings;
using Platform::Required;
using Tracking::PointXY;
using Recenter = ImageRendering::CViewManager::Recenter;

namespace {

constexpr double kZoomInFactor = 1.5;
constexpr double ZoomOutFactor = 1 / kZoomInFactor;

// Converts a point in place. Without an area to convert by, it stays as it is.
template <typename Convert>
HRESULT TransformInPlace(double* x, double* y, SIZE window, Convert convert) {
    return Platform::Guard([&] {
        const PointXY given{Required(x), Required(y)};
        if (window.cx == 0 || window.cy == 0) return S_FALSE;
        const PointXY converted = convert(given, window);
        *x = converted.x;
        *y = converted.y;
        return S_OK;
    });
}

}  // namespace

STDMETHODIMP Scenara5::put_viewCenterX(double value) {
    viewManager_.Change([&](ViewSettings& view) {
        view.fitMode = false;
        view.viewport.center.x = value;
    });
    return Put(viewport_.center.x, value);
}

STDMETHODIMP Scenara5::put_viewCenterY(double value) {
    viewManager_.Change([&](ViewSettings& view) {
        view.fitMode = false;
        view.viewport.center.y = value;
    });
    return Put(viewport_.center.y, value);
}

STDMETHODIMP Scenara5::put_viewZoom(double value) {
    return Call([&] { SetZoom(value); });
}

STDMETHODIMP Scenara5::ZoomIn() {
    return Call([&] { SetZoom(viewport_.zoom * kZoomInFactor); });
}

STDMETHODIMP Scenara5::ZoomOut() {
    return Call([&] { SetZoom(viewport_.zoom * ZoomOutFactor); });
}

STDMETHODIMP Scenara5::ZoomToFit() {
    return Call([&] {
        if (!IsReady()) return;
        if (customizeScheme_) {
            // The view manager goes on fitting, through every resize, until the host sets a zoom or a centre.
            viewManager_.Change([](ViewSettings& view) { view.fitMode = true; });
            viewManager_.FitToWindow();
            viewport_ = viewManager_.Settings().viewport;
            Invalidate();
        } else {
            FitImage(HUGE_VAL);
            Redraw(RedrawMode::kNormal);
        }
    });
}

STDMETHODIMP Scenara5::ShrinkToFit() {
    return Call([&] {
        if (!IsReady()) return;
        FitImage(1);
        viewManager_.SetZoom(viewport_.zoom, Recenter::kNever);
        viewManager_.Change([&](ViewSettings& view) { view.viewport.center = viewport_.center; });
        Redraw(RedrawMode::kNormal);
    });
}

void Scenara5::SetZoom(double zoom) {
    viewManager_.Change([](ViewSettings& view) { view.fitMode = false; });
    viewManager_.SetZoom(zoom, Recenter::kNever);
    viewport_.zoom = zoom;
    Redraw(RedrawMode::kNormal);
}

void Scenara5::FitImage(double maxZoom) {
    const SIZE window = WindowSize();
    const PointXY image = Tracking::ToPointXY({image_.Size().cx, image_.Size().cy});
    viewport_ = {image * 0.5, std::min({window.cx / image.x, window.cy / image.y, maxZoom})};
}

STDMETHODIMP Scenara5::TransformCoordToBitmap(double* x, double* y) {
    // At zoom 0 the whole image is one point of the window, and there is no way back.
    return TransformInPlace(x, y, viewport_.zoom == 0 ? SIZE{} : WindowSize(),
                            [&](PointXY point, SIZE window) { return viewport_.ToImage(point, window); });
}

STDMETHODIMP Scenara5::TransformCoordToControl(double* x, double* y) {
    return TransformInPlace(x, y, WindowSize(),
                            [&](PointXY point, SIZE window) { return viewport_.ToWindow(point, window); });
}

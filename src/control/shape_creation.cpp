#include "control/control.h"

STDMETHODIMP Scenara5::BeginTrackRectangle(double left, double top, double right, double bottom) {
    return BeginTrack([&] {
        auto track = Scale().CreateRectangleTrack({left, top, right, bottom});
        track->SetGridSnap(gridSnapTemplate_);
        return track;
    });
}

STDMETHODIMP Scenara5::BeginTrackPoint(double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackLine(double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackEllipse(double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackRectangleFixedSize(double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackRectangleFixedAspect(double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackPolyline(SAFEARRAY**) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackPolygon(SAFEARRAY**) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackPie(double, double, double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackSector(double, double, double, double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackSimpleSector(double, double, double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackSimplePie(double, double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackEllipseInRectangle(double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackCircle(double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackRectangleRotatable(double, double, double, double, double, double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackRectangleRotatableFixedAspect(double, double, double, double, double,
                                                               double) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackTrajectoryPolyline(SAFEARRAY**) {
    return E_NOTIMPL;
}

#include "control/control.h"

STDMETHODIMP Scenara5::BeginTrackTextRotatable(double, double, double, double, double, double, BSTR, BSTR,
                                               LONG, LONG, LONG) {
    return E_NOTIMPL;
}

STDMETHODIMP Scenara5::BeginTrackText(double, double, double, double, BSTR, BSTR, LONG, LONG, LONG) {
    return E_NOTIMPL;
}

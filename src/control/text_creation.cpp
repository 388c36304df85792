#include "control/control.h"
#include "tracking/text/text_track.h"

using namespace Tracking;
using Platform::TextOf;

namespace {

TextStyle MakeStyle(BSTR fontName, LONG fontSize, LONG fontType, LONG fontColor) {
    return {std::wstring(TextOf(fontName)), fontSize, fontType, static_cast<COLORREF>(fontColor)};
}

TrackPtr WithInputWindow(TrackPtr track, HWND window) {
    static_cast<CTrackObjectText&>(*track).SetWindow(window);
    return track;
}

}  // namespace

STDMETHODIMP Scenara5::BeginTrackTextRotatable(double left, double top, double right, double bottom,
                                               double angle, double stickAngle, BSTR inText, BSTR fontName,
                                               LONG fontSize, LONG fontType, LONG fontColor) {
    return BeginTrack([&] {
        TrackPtr track = Scale().CreateTextRotatableTrack(
            {left, top, right, bottom}, angle, stickAngle, TextOf(inText),
            MakeStyle(fontName, fontSize, fontType, fontColor),
            {.drawText = enableDrawText_, .fitToText = resizeShapeToFitText_});
        return WithInputWindow(std::move(track), Window());
    });
}

STDMETHODIMP Scenara5::BeginTrackText(double left, double top, double right, double bottom, BSTR inText,
                                      BSTR fontName, LONG fontSize, LONG fontType, LONG fontColor) {
    return BeginTrack([&] {
        TrackPtr track = Scale().CreateTextTrack({left, top, right, bottom}, TextOf(inText),
                                                 MakeStyle(fontName, fontSize, fontType, fontColor),
                                                 {.drawText = enableDrawText_});
        return WithInputWindow(std::move(track), Window());
    });
}

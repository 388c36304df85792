#include "control/control.h"
#include "tracking/text/text_style.h"

using namespace Tracking;
using Platform::TextOf;

namespace {

TextStyle MakeStyle(BSTR fontName, LONG fontSize, LONG fontType, LONG fontColor) {
    return {std::wstring(TextOf(fontName)), fontSize, fontType, static_cast<COLORREF>(fontColor)};
}

}  // namespace

STDMETHODIMP Scenara5::BeginTrackTextRotatable(double left, double top, double right, double bottom,
                                               double angle, double stickAngle, BSTR inText, BSTR fontName,
                                               LONG fontSize, LONG fontType, LONG fontColor) {
    return BeginTrack([&] {
        return Scale().CreateTextRotatableTrack(
            {left, top, right, bottom}, angle, stickAngle, TextOf(inText),
            MakeStyle(fontName, fontSize, fontType, fontColor),
            {.drawText = enableDrawText_, .fitToText = resizeShapeToFitText_});
    });
}

STDMETHODIMP Scenara5::BeginTrackText(double left, double top, double right, double bottom, BSTR inText,
                                      BSTR fontName, LONG fontSize, LONG fontType, LONG fontColor) {
    return BeginTrack([&] {
        return Scale().CreateTextTrack({left, top, right, bottom}, TextOf(inText),
                                       MakeStyle(fontName, fontSize, fontType, fontColor),
                                       {.drawText = enableDrawText_});
    });
}

/*
 * Turns a style's colours into a selected pen, brush and raster operation, and keeps what is
 * needed to undo that. Select starts with Restore, so one object can serve several styles in turn;
 * a null dc_ means there is nothing to undo.
 */
#include "tracking/gdi_pen.h"

#include <algorithm>

#include "tracking/drawing.h"

namespace Rendering::Gdi {

void CGdiPen::Select(HDC dc, int penColor, int brushColor, int width, int penStyle) {
    Restore();
    if (!dc) return;
    dc_ = dc;

    const bool inverts = penColor == TRACKCOLOR_XOR || brushColor == TRACKCOLOR_XOR;
    previousRop_ = SetROP2(dc, inverts ? R2_NOTXORPEN : R2_COPYPEN);

    if (penColor == TRACKCOLOR_XOR || penColor >= 0) {
        // The inverting pen is black, because R2_NOTXORPEN with black flips each pixel beneath it;
        // drawing the same line again brings the image back.
        pen_.reset(CreatePen(penStyle, Tracking::LimitedPenWidth(width), std::max(penColor, 0)));
    }
    replacedPen_ = SelectObject(dc, pen_ ? pen_.get() : GetStockObject(NULL_PEN));

    if (brushColor != TRACKCOLOR_XOR && brushColor != TRACKCOLOR_NONE) {
        brush_.reset(CreateSolidBrush(brushColor));
    }
    const int stockBrush = brushColor == TRACKCOLOR_XOR ? BLACK_BRUSH : NULL_BRUSH;
    replacedBrush_ = SelectObject(dc, brush_ ? brush_.get() : GetStockObject(stockBrush));

    // The background colour fills the gaps of a dotted line.
    if (brushColor >= 0) previousBackground_ = SetBkColor(dc, brushColor);
}

void CGdiPen::Restore() {
    if (!dc_) return;
    // GDI does not delete an object that is still selected, so the swap has to come before the
    // resets below.
    if (pen_) SelectObject(dc_, replacedPen_);
    if (brush_) SelectObject(dc_, replacedBrush_);
    SetROP2(dc_, previousRop_);
    if (previousBackground_) SetBkColor(dc_, *previousBackground_);

    dc_ = nullptr;
    previousBackground_.reset();
    pen_.reset();
    brush_.reset();
}

}  // namespace Rendering::Gdi

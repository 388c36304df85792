// The look of the pan-and-zoom effect. It is fixed: the painter only lends its device context.

#include "platform/handles.h"
#include "tracking/curves/pan_zoom.h"
#include "tracking/drawing.h"
#include "tracking/markers.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr Gdiplus::ARGB kFrameColors[] = {0xFF7CFC00, 0xFFFF0000};
constexpr Gdiplus::ARGB kOutlineColor = 0xFF000000;
// Black at an alpha of 100 out of 255, which turns white into 155. AC_SRC_ALPHA expects colours
// already multiplied by their alpha, and black is the same either way.
constexpr Gdiplus::ARGB kShadeColor = 0x64000000;
constexpr Gdiplus::ARGB kArrowColor = 0xFFFFFF00;

// All in window pixels.
constexpr float kOutlineWidth = 4;
constexpr float kColorWidth = 2;
constexpr float kArrowWidth = 3;
constexpr double kBracketDistance = 7;
constexpr double kBracketArm = 15;
constexpr double kCrossArm = 7;
constexpr double kMinArrowSpan = 25;
constexpr double kArrowGap = 22;  // leaves room for the head and the end frame's cross

enum class FrameState { kInactive, kActive };

void DrawLine(Gdiplus::Graphics& graphics, const Gdiplus::Pen& pen, PointXY from, PointXY to) {
    const auto visible = ClipToDrawingLimit(from, to);
    if (visible) graphics.DrawLine(&pen, ToPointF(visible->first), ToPointF(visible->second));
}

// Draws a frame's lines in its colour over a wider black, so that they show on any image.
class FrameLook {
public:
    FrameLook(Gdiplus::Graphics& graphics, Gdiplus::ARGB color)
        : graphics_(graphics), outline_(kOutlineColor, kOutlineWidth), color_(color, kColorWidth) {}

    // Side by side, because GDI+ may work through all the pixels that a figure spans.
    void DrawBox(const DoubleRect& box) const {
        // The lines run 2 pixels outside the box, so the black covers 0 to 4 pixels from its edge
        // and the colour 1 to 3.
        const auto [left, top, right, bottom] = box.Grown(kOutlineWidth / 2);
        for (const Gdiplus::Pen* pen : {&outline_, &color_}) {
            // Half a pen width more at each end fills the corners where the sides meet.
            const double corner = pen->GetWidth() / 2;
            for (const double y : {top, bottom})
                DrawLine(graphics_, *pen, {left - corner, y}, {right + corner, y});
            for (const double x : {left, right}) DrawLine(graphics_, *pen, {x, top}, {x, bottom});
        }
    }

    void DrawBrackets(const DoubleRect& box) const {
        const auto [left, top, right, bottom] = box.Grown(kBracketDistance);
        // Starting 1 pixel behind the joint fills the corner. Across the frame's left edge, the
        // coloured arm then runs from 8 pixels outside to 8 pixels inside.
        const double behind = kColorWidth / 2;
        DrawArms({left, top}, {1, 1}, behind, kBracketArm);
        DrawArms({right, top}, {-1, 1}, behind, kBracketArm);
        DrawArms({left, bottom}, {1, -1}, behind, kBracketArm);
        DrawArms({right, bottom}, {-1, -1}, behind, kBracketArm);
    }

    void DrawCross(const DoubleRect& box) const { DrawArms(box.Center(), {1, 1}, kCrossArm, kCrossArm); }

private:
    // A horizontal and a vertical line through the joint. The black reaches a pixel further at both ends.
    void DrawArms(PointXY joint, PointXY direction, double behind, double ahead) const {
        const auto stroke = [&](const Gdiplus::Pen& pen, double extra) {
            for (const PointXY arm : {PointXY{direction.x, 0}, PointXY{0, direction.y}}) {
                DrawLine(graphics_, pen, joint - arm * (behind + extra), joint + arm * (ahead + extra));
            }
        };
        // Both black arms come before the colour, or the second would cut through the colour of
        // the first.
        stroke(outline_, 1);
        stroke(color_, 0);
    }

    Gdiplus::Graphics& graphics_;
    const Gdiplus::Pen outline_;
    const Gdiplus::Pen color_;
};

void DrawFrame(HDC dc, const DoubleRect& box, Gdiplus::ARGB color, FrameState state) {
    // Lives only within this call, so GDI+ has finished with the device context before ShadeAround
    // draws on it through GDI.
    PlainGraphics graphics(dc);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    const FrameLook look(graphics, color);
    look.DrawBox(box);
    if (state == FrameState::kActive) look.DrawBrackets(box);
    look.DrawCross(box);
}

// This covers most of the window at every mouse move, and GDI blends faster than GDI+.
void ShadeAround(HDC dc, const RECT& clear, const RECT& window) {
    // A single pixel of 32 bits, which is stretched over each band below.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* pixel = nullptr;
    const Platform::UniqueBitmap bitmap(CreateDIBSection(dc, &format, DIB_RGB_COLORS, &pixel, nullptr, 0));
    const Platform::UniqueMemoryDC source(CreateCompatibleDC(dc));
    if (!bitmap || !source) return;
    *static_cast<Gdiplus::ARGB*>(pixel) = kShadeColor;
    // Declared after the bitmap and its context, so it goes first on the way out: GDI does not
    // delete a bitmap that is still selected.
    const auto selection = Platform::Select(source.get(), bitmap.get());

    const RECT all{0, 0, window.right, window.bottom};
    // Above and below at full width, left and right only in between, so that no pixel is shaded
    // twice. In a window of 100 by 80, a clear area from (20, 10) to (60, 50) gives side bands 20
    // and 40 pixels wide, both from 10 down to 50.
    const RECT bands[] = {{0, 0, all.right, clear.top},
                          {0, clear.top, clear.left, clear.bottom},
                          {clear.right, clear.top, all.right, clear.bottom},
                          {0, clear.bottom, all.right, all.bottom}};
    for (RECT band : bands) {
        // A frame that reaches past the window leaves empty or inverted bands, which are skipped
        // here.
        if (!IntersectRect(&band, &band, &all)) continue;
        GdiAlphaBlend(dc, band.left, band.top, band.right - band.left, band.bottom - band.top, source.get(),
                      0, 0, 1, 1, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    }
}

void DrawArrow(HDC dc, PointXY from, PointXY to) {
    const double span = PointDistance(from, to);
    // Keeps the division by the span below away from zero, and leaves the shortest arrow 3 pixels
    // of line: 25 less the gap of 22.
    if (span < kMinArrowSpan) return;

    // In pen widths.
    Gdiplus::GraphicsPath arrowhead;
    // The cap grows with the pen: the tip at 4 lies 12 pixels beyond the line's end for the colour
    // and 16 for the black, both within the gap of 22.
    arrowhead.AddLine(0, 4, -2, -2);
    arrowhead.AddLine(-2, -2, 2, -2);
    arrowhead.AddLine(2, -2, 0, 4);
    const Gdiplus::CustomLineCap cap(&arrowhead, nullptr);

    PlainGraphics graphics(dc);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::Pen outline(kOutlineColor, kOutlineWidth);
    Gdiplus::Pen color(kArrowColor, kArrowWidth);
    for (Gdiplus::Pen* pen : {&outline, &color}) {
        pen->SetCustomEndCap(&cap);
        pen->SetLineJoin(Gdiplus::LineJoinRound);
        DrawLine(graphics, *pen, from, to - (to - from) / span * kArrowGap);
    }
}

}  // namespace

bool CTrackEffectKenBurns::Draw(CTrackPainter& painter, const ViewMapping& mapping) {
    if (!valid_) return false;
    SetMapping(mapping);
    // Done even without a device context, because hit tests read the frames' window points too.
    for (PanZoomFrame& frame : frames_) frame.MapPointsToScreen(mapping);
    if (painter.DC()) DrawShape(painter);
    return true;
}

// The order matters: the shade dims the inactive frame and spares the active one's area, and the
// active frame and the arrow then go on top undimmed.
void CTrackEffectKenBurns::DrawShape(CTrackPainter& painter) {
    const HDC dc = painter.DC();
    const auto boxOf = [&](FrameIndex index) { return ToDoubleRect(GetTrackScreenBounds(frames_[index])); };
    DrawFrame(dc, boxOf(Inactive()), kFrameColors[Inactive()], FrameState::kInactive);
    ShadeAround(dc, GetTrackScreenBounds(frames_[active_]), Mapping().screen);
    DrawFrame(dc, boxOf(active_), kFrameColors[active_], FrameState::kActive);
    DrawArrow(dc, boxOf(kStart).Center(), boxOf(kEnd).Center());
}

}  // namespace Tracking

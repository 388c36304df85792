#pragma once

#include <memory>
#include <vector>

#include "platform/scope_exit.h"
#include "tracking/gdi_pen.h"
#include "tracking/track_points.h"

namespace Tracking {

struct EditedText;

struct PainterStyle {
    int width;
    int penStyle;    // PS_*
    int penColor;    // a COLORREF, TRACKCOLOR_NONE or TRACKCOLOR_XOR
    int brushColor;  // likewise
    int type = 0;    // travels with the settings XML; nothing draws by it

    friend bool operator==(const PainterStyle&, const PainterStyle&) = default;
};

// The look of tracks. It draws from the window coordinates of the points that it is given, and draws
// nothing for too few of them.
class CTrackPainter {
public:
    PainterStyle lines{1, PS_DOT, TRACKCOLOR_XOR, TRACKCOLOR_NONE};
    PainterStyle points{1, PS_SOLID, TRACKCOLOR_XOR, TRACKCOLOR_XOR};
    // A curve draws its elements with these.
    std::vector<std::unique_ptr<CTrackPainter>> layers;

    // Null when there are not that many.
    CTrackPainter* GetLayer(size_t index) { return index < layers.size() ? layers[index].get() : nullptr; }

    // Lets the painter draw on `dc` until the returned guard goes and restores it.
    auto Borrow(HDC dc) {
        return Platform::ScopeExit([this, previous = std::exchange(dc_, dc)] {
            selector_.Restore();
            dc_ = previous;
        });
    }
    HDC DC() const { return dc_; }

    void SelectShapeStyle() { Select(lines); }
    void SelectHandleStyle() { Select(points); }

    void DrawLine(const CTrackPoints& track) const;
    void DrawRectangle(const CTrackPoints& track) const;
    void DrawEllipse(const CTrackPoints& track) const;
    void DrawEllipseInRectangle(const CTrackPoints& track) const;
    void DrawPolyline(const CTrackPoints& track) const;
    void DrawPolygon(const CTrackPoints& track) const;
    void DrawPie(const CTrackPoints& track) const;
    void DrawSimplePie(const CTrackPoints& track) const;
    void DrawSector(const CTrackPoints& track) const;
    void DrawSimpleSector(const CTrackPoints& track) const;
    void DrawRotatedRectangle(const CTrackPoints& track, int stickIndex, int markerRadius = 5) const;
    void DrawTrajectory(const CTrackPoints& track) const;

    // On the first `count` points; on all when it is negative.
    void DrawHandleSquares(const CTrackPoints& track, int count, int halfSize = 3) const;
    void DrawTrajectoryHandles(const CTrackPoints& track, int count, int diameter) const;

    // text/text_painting.cpp
    void DrawTextBox(const CTrackPoints& track) const;
    void DrawRotatedTextBox(const CTrackPoints& track) const;
    void DrawEditedText(const EditedText& text) const;

    // curves/bezier_painting.cpp. All but the squares read the style's colours as ARGB, just as they are.
    void DrawBezierCurve(const CTrackPoints& curve) const;
    void DrawBezierNodes(const CTrackPoints& curve, int diameter) const;
    void DrawBezierNodesGdi(const CTrackPoints& curve, int halfSize) const;
    void DrawMarker(POINT center, int diameter) const;

private:
    void Select(const PainterStyle& style);
    bool CanDraw(const CTrackPoints& track, int neededPoints) const;
    void DrawArcBetween(const CTrackPoints& track, int firstCorner, int from, int to) const;
    void DrawSegmentBetween(const CTrackPoints& track, int from, int to) const;

    HDC dc_ = nullptr;
    Rendering::Gdi::CGdiPen selector_;
};

}  // namespace Tracking

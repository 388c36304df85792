#include "tracking/text/text_painting.h"

#include <cmath>

#include "tracking/drawing.h"
#include "tracking/markers.h"
#include "tracking/point_layouts.h"
#include "tracking/text/text_block.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

constexpr double kKnobRadius = 5;

// A black bar inside a white one shows on any image.
constexpr float kCaretWidth = 2;
constexpr float kCaretHalo = 1;

// Nothing for an empty intersection, or one with a NaN in it.
std::optional<DoubleRect> Intersection(const DoubleRect& a, const DoubleRect& b) {
    const DoubleRect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                            std::min(a.bottom, b.bottom)};
    return common.Width() > 0 && common.Height() > 0 ? std::optional(common) : std::nullopt;
}

// With a solid brush GDI+ may leave the glyphs to GDI, which spaces small upright ones otherwise than they
// were measured. A hatch of one colour keeps them with GDI+. So would a DIB section for a back buffer, but
// there turned text leaves its baseline, and curves draw ten times slower.
bool NeedsHatchBrush(double em, double angle) {
    constexpr double kLargestSmallEm = 24;
    constexpr double kLeastTurn = ToRadians(0.1);  // that a GDI font can have
    return em <= kLargestSmallEm && std::abs(angle) < kLeastTurn;
}

// Draws in the coordinates of a CTextBlock, and only what shows: a box can be far larger than the window,
// and GDI+ takes time and memory by the whole size of what it is given.
class CTextCanvas {
public:
    CTextCanvas(HDC dc, const TurnedBox& frame) : dc_(dc), frame_(frame), visible_(FindVisiblePart()) {}

    bool IsVisible() const { return visible_.has_value(); }

    void DrawTextLines(const CTextBlock& block, const TextLines& lines, COLORREF color) const {
        Gdiplus::Graphics graphics(dc_);
        EnterFrame(graphics);
        const Gdiplus::Color ink(GetRValue(color), GetGValue(color), GetBValue(color));
        const Gdiplus::SolidBrush solid(ink);
        const Gdiplus::HatchBrush hatch(Gdiplus::HatchStyleHorizontal, ink, ink);
        const Gdiplus::Brush* brush = &solid;
        if (NeedsHatchBrush(block.Font().Em().height, frame_.angle)) brush = &hatch;

        const auto [first, end] = block.LinesWithin(*visible_);
        for (size_t index = first; index < end; ++index) {
            const TextLine& line = lines[index];
            PointXY origin = block.LineOrigin(index);
            const TextRange shown = ShownColumns(block, line, origin.x);
            origin.x += block.Font().GapOffset(line.text, shown.start) - block.Font().GapOffset(line.text, 0);
            const auto run = std::wstring_view(line.text).substr(shown.start, shown.end - shown.start);
            if (!run.empty()) block.Font().Draw(graphics, run, ToGraphics(origin), *brush);
        }
    }

    void DrawTextSelection(const CTextBlock& block, TextRange selection) const {
        const auto [first, end] = block.LinesWithin(*visible_);
        for (size_t line = first; line < end; ++line) {
            const auto band = block.SelectionBand(line, selection);
            if (const auto shown = band ? Intersection(*band, *visible_) : std::nullopt) Invert(*shown);
        }
    }

    void DrawTextCaret(const DoubleRect& bar) const {
        constexpr double kReach = kCaretWidth / 2 + kCaretHalo;
        const auto shown = Intersection(
            {bar.left - kReach, bar.top, bar.right + kReach, bar.bottom},
            {visible_->left, visible_->top - kReach, visible_->right, visible_->bottom + kReach});
        if (!shown) return;
        Gdiplus::Graphics graphics(dc_);
        EnterFrame(graphics);
        const auto drawBar = [&](Gdiplus::ARGB color, float halo) {
            const Gdiplus::Pen pen(color, kCaretWidth + 2 * halo);
            graphics.DrawLine(&pen, ToGraphics({bar.left, shown->top - halo}),
                              ToGraphics({bar.left, shown->bottom + halo}));
        };
        drawBar(Gdiplus::Color::White, kCaretHalo);
        drawBar(Gdiplus::Color::Black, 0);
    }

private:
    PointXY Corner() const { return {frame_.box.left, frame_.box.top}; }
    PointXY ToWindow(PointXY point) const {
        return RotatePoint(point + Corner(), frame_.box.Center(), frame_.angle);
    }
    PointXY FromWindow(PointXY point) const {
        return RotatePoint(point, frame_.box.Center(), -frame_.angle) - Corner();
    }

    std::optional<DoubleRect> FindVisiblePart() const {
        RECT clip{};
        if (GetClipBox(dc_, &clip) <= NULLREGION) return std::nullopt;
        const auto corners = BoxPoints(
            DoubleRect::Spanning(ToPointXY({clip.left, clip.top}), ToPointXY({clip.right, clip.bottom})));
        const PointXY first = FromWindow(corners.front());
        DoubleRect window = DoubleRect::Spanning(first, first);
        for (const PointXY corner : corners) window.Include(FromWindow(corner));
        return Intersection(window, {0, 0, frame_.box.Width(), frame_.box.Height()});
    }

    // GDI+ counts in floats, so its origin goes to the corner of the visible part, where numbers are small.
    void EnterFrame(Gdiplus::Graphics& graphics) const {
        const PointXY origin = ToWindow({visible_->left, visible_->top});
        graphics.TranslateTransform(static_cast<float>(origin.x), static_cast<float>(origin.y));
        graphics.RotateTransform(static_cast<float>(ToDegrees(frame_.angle)));
        const Gdiplus::PointF size = ToGraphics({visible_->right, visible_->bottom});
        graphics.SetClip(Gdiplus::RectF(0, 0, size.X, size.Y));
    }

    Gdiplus::PointF ToGraphics(PointXY point) const {
        return {static_cast<float>(point.x - visible_->left), static_cast<float>(point.y - visible_->top)};
    }

    // A line is cut only well outside the visible part, where no overhang or ligature can give it away.
    TextRange ShownColumns(const CTextBlock& block, const TextLine& line, double lineLeft) const {
        const double slack = block.Font().Em().width;
        const double from = visible_->left - slack - lineLeft;
        const double to = visible_->right + slack - lineLeft;
        const size_t last = block.Font().Width(line.text) > to ? block.ColumnAt(line, to) : line.text.size();
        return {from > 0 ? std::min(block.ColumnAt(line, from), last) : 0, last};
    }

    void Invert(const DoubleRect& band) const {
        const auto corners = BoxPoints(band);
        POINT outline[kCornerCount];
        for (int i = 0; i < kCornerCount; ++i) {
            const PointXY corner = ToWindow(corners[i]);
            outline[i] = {ToScreenCoordinate(std::round(corner.x)), ToScreenCoordinate(std::round(corner.y))};
        }
        const Platform::UniqueRegion region(CreatePolygonRgn(outline, kCornerCount, ALTERNATE));
        InvertRgn(dc_, region.get());
    }

    const HDC dc_;
    const TurnedBox frame_;
    const std::optional<DoubleRect> visible_;
};

}  // namespace

void CTrackPainter::DrawTextBox(const CTrackPoints& track) const {
    if (CanDraw(track, kCornerCount))
        DrawPointList(dc_, track.GetScreenPoints(kCornerCount), Outline::kClosed);
}

void CTrackPainter::DrawRotatedTextBox(const CTrackPoints& track) const {
    using FramePoint::kStick;
    if (!CanDraw(track, kStick + 1)) return;
    DrawTextBox(track);
    const POINT knob = track.Point(kStick).Screen();
    const auto distanceTo = [&](int point) {
        return PointDistance(ToPointXY(knob), ToPointXY(track.Point(point).Screen()));
    };
    DrawSegmentBetween(track, kStick,
                       distanceTo(kBottomMiddle) < distanceTo(kTopMiddle) ? kBottomMiddle : kTopMiddle);
    DrawRoundMarker(dc_, knob, kKnobRadius);
}

void CTrackPainter::DrawEditedText(const EditedText& text) const {
    if (!dc_) return;
    const CTextCanvas canvas(dc_, text.frame);
    if (!canvas.IsVisible()) return;
    const CTextBlock block(text.lines, text.style, text.frame, text.zoom);
    if (!block.Font().IsValid()) return;
    // GDI+ may hand its figures on to GDI, where the outline's inverting pen mode would apply to them.
    const Platform::ScopeExit restore([&, mode = SetROP2(dc_, R2_COPYPEN)] { SetROP2(dc_, mode); });
    if (text.drawGlyphs) canvas.DrawTextLines(block, text.lines, text.style.fontColor);
    canvas.DrawTextSelection(block, text.selection);
    canvas.DrawTextCaret(block.CaretBar(text.caret));
}

}  // namespace Tracking

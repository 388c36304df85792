/*
 * Draws one frame's rulers through GDI+. CRullers::Draw makes a short-lived painter that whitens
 * the strips of the shown sides, draws each side's ticks and labels, then redoes the corners and
 * writes the unit's name into one of them. Places are kept as a position along the ruler and a
 * depth from the view's edge until they are drawn, which lets the four sides share their code. The
 * order of the steps matters, since later ones paint over earlier ones.
 */
#include "rendering/view/rulers/rullers.h"

#include <string>

#include "platform/fonts.h"
#include "rendering/view/rulers/ruler_scales.h"

namespace ImageRendering {
namespace {

using enum RulerSide;

constexpr float kThickness = kRulerThickness;
constexpr float kFontSize = 11;
constexpr float kLabelWidth = 50;
constexpr float kLabelHeight = kFontSize + 2;
constexpr float kLabelGap = 2;  // between a tick and its label
constexpr float kUnbounded = 65535;
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;

// In the order of drawing.
constexpr RulerSide kSides[] = {kTop, kLeft, kBottom, kRight};

// `horizontal` must be kTop or kBottom and `vertical` kLeft or kRight, since a corner's x comes
// from the vertical ruler's strip and its y from the horizontal one's.
struct Corner {
    RulerSide horizontal;
    RulerSide vertical;
};

// The unit's name goes into the first of these where two rulers meet.
constexpr Corner kCorners[] = {{kTop, kLeft}, {kTop, kRight}, {kBottom, kRight}, {kBottom, kLeft}};

bool IsMetric(RullersType type) {
    return type == RullersType::kCentimeters || type == RullersType::kInches;
}

std::wstring LabelFamily() {
    constexpr wchar_t kPreferred[] = L"Ms Shell Dlg";
    return Gdiplus::FontFamily(kPreferred).IsAvailable() ? kPreferred : Platform::FallbackFontFamily();
}

// Draws one frame's rulers. All four are drawn alike, by position along the ruler and depth from the edge.
class RulerPainter {
public:
    RulerPainter(Gdiplus::Graphics& graphics, const CRullers& rullers, const ViewLayout& layout)
        : graphics_(graphics), rullers_(rullers), layout_(layout) {}

    void Draw(int pixelsPerInch) {
        // Strips overlap where two rulers meet, so all are filled before the first mark is drawn;
        // otherwise a later strip would wipe out the end of an earlier ruler.
        for (const RulerSide side : kSides) {
            if (IsShown(side)) FillWhite(side, 0, Extent(side));
        }
        for (const RulerSide side : kSides) {
            if (IsShown(side)) DrawRuler(side, Marks(side, pixelsPerInch));
        }
        DrawCorners();
        // With all four shown the name goes to the top left. With one ruler, or two opposite ones,
        // no corner qualifies and no name is written.
        for (const Corner corner : kCorners) {
            if (IsShown(corner.horizontal) && IsShown(corner.vertical)) return DrawUnitName(corner);
        }
    }

private:
    bool IsShown(RulerSide side) const {
        const RulerSides& shown = rullers_.sides;
        if (IsVertical(side)) return side == kLeft ? shown.left : shown.right;
        return side == kTop ? shown.up : shown.down;
    }

    int Extent(RulerSide side) const { return IsVertical(side) ? layout_.view.cy : layout_.view.cx; }

    // The window coordinate, across the ruler, of a depth from the view's edge.
    float Across(RulerSide side, float depth) const {
        // Right and bottom count back from the far edge: in a view 800 wide, depth 15 is x = 785
        // on the right but 15 on the left. Hence the minimum in StripStart, which gives 785 and 0.
        if (side == kRight) return layout_.view.cx - depth;
        return side == kBottom ? layout_.view.cy - depth : depth;
    }

    // The strip's left or top.
    float StripStart(RulerSide side) const { return std::min(Across(side, 0), Across(side, kThickness)); }

    Gdiplus::PointF At(RulerSide side, float position, float depth) const {
        const float across = Across(side, depth);
        return IsVertical(side) ? Gdiplus::PointF(across, position) : Gdiplus::PointF(position, across);
    }

    RulerMarks Marks(RulerSide side, int pixelsPerInch) const {
        const Tracking::PointXY origin = rullers_.alignCenter ? layout_.ImageCenter() : layout_.Origin();
        const RulerAxis axis{side, Extent(side), IsVertical(side) ? origin.y : origin.x, layout_.zoom};
        switch (rullers_.rullersType) {
            case RullersType::kPixels: return PixelMarks(axis);
            case RullersType::kCentimeters: return CentimeterMarks(axis, pixelsPerInch);
            case RullersType::kInches: return InchMarks(axis, pixelsPerInch);
            // Stands for kCustomUnits alone, since CRullers::Draw turns away values outside the
            // enumeration.
            default: return CustomUnitMarks(axis, rullers_.unitWidth, rullers_.unitRange);
        }
    }

    void FillWhite(RulerSide side, float start, float length) {
        const float across = StripStart(side);
        graphics_.FillRectangle(&paper_, IsVertical(side)
                                             ? Gdiplus::RectF(across, start, kThickness, length)
                                             : Gdiplus::RectF(start, across, length, kThickness));
    }

    void DrawInnerEdge(RulerSide side, float start, float length) {
        graphics_.DrawLine(&pen_, At(side, start, kThickness), At(side, start + length, kThickness));
    }

    void DrawRuler(RulerSide side, const RulerMarks& marks) {
        DrawInnerEdge(side, 0, Extent(side));
        for (const RulerTick& tick : marks.ticks) {
            graphics_.DrawLine(&pen_, At(side, tick.position, 0), At(side, tick.position, tick.length));
        }
        for (const RulerLabel& label : marks.labels) {
            if (Fits(side, label)) DrawLabel(side, label);
        }
    }

    // Horizontal labels run rightward from their tick and vertical ones upward. Neither enters a corner.
    bool Fits(RulerSide side, const RulerLabel& label) {
        Gdiplus::RectF box;
        const Gdiplus::Status measured = graphics_.MeasureString(
            label.text.c_str(), -1, &font_, Gdiplus::RectF(0, 0, kUnbounded, kUnbounded), &format_, &box);
        // A label that cannot be measured is drawn rather than dropped.
        if (measured != Gdiplus::Ok) return true;
        // A vertical label ends above its start: with a width of 20, one at 40 ends at 20 and
        // fits, while one at 30 ends at 10, inside the corner, and is left out.
        return IsVertical(side) ? label.position - box.Width > kThickness
                                : label.position + box.Width < Extent(side) - kThickness;
    }

    void DrawLabel(RulerSide side, const RulerLabel& label) {
        // Centimetre and inch labels touch the strip's inner edge on all four sides: the 13 pixel
        // box covers depths 2 to 15. Pixel and custom labels do so only at the top and left; at
        // the bottom and right theirs covers depths 0 to 13.
        const bool flush = IsMetric(rullers_.rullersType) && (side == kBottom || side == kRight);
        const float across = StripStart(side) + (flush ? 0 : kThickness - kLabelHeight);
        const float along = label.position + kLabelGap;
        if (!IsVertical(side)) return Write(label.text, {along, across, kLabelWidth, kLabelHeight});

        // GDI+ puts each new transform in front of the earlier ones, so the text is turned first
        // and moved second. Its x axis then runs up the window and its y axis to the right.
        graphics_.TranslateTransform(across, along);
        graphics_.RotateTransform(-90);
        Write(label.text, {0, 0, kLabelWidth, kLabelHeight});
        // The other steps draw in window coordinates. This restores the identity, so the surface
        // must come without a transform of its own.
        graphics_.ResetTransform();
    }

    // Over whatever tick or label has reached into them.
    void DrawCorners() {
        for (const Corner corner : kCorners) {
            // One shown side is enough, so a lone ruler gets a closed square at both ends. The
            // white fill also covers the inner edge drawn by DrawRuler, which is why the lines are
            // drawn again.
            if (!IsShown(corner.horizontal) && !IsShown(corner.vertical)) continue;
            FillWhite(corner.horizontal, StripStart(corner.vertical), kThickness);
            DrawInnerEdge(corner.horizontal, StripStart(corner.vertical), kThickness);
            DrawInnerEdge(corner.vertical, StripStart(corner.horizontal), kThickness);
        }
    }

    void DrawUnitName(Corner corner) {
        const auto write = [&](const wchar_t* name, float shift) {
            Write(name, {StripStart(corner.vertical) + shift, StripStart(corner.horizontal), kUnbounded,
                         kThickness});
        };
        constexpr float kSqueeze = -2;
        const bool topLeft = corner.horizontal == kTop && corner.vertical == kLeft;
        switch (rullers_.rullersType) {
            case RullersType::kPixels: return write(L"px", 0);
            case RullersType::kCentimeters: return write(L"cm", kSqueeze);
            case RullersType::kInches: return write(L"in", topLeft ? 0 : kSqueeze);
            case RullersType::kCustomUnits: return;
        }
    }

    void Write(const std::wstring& text, const Gdiplus::RectF& box) {
        graphics_.DrawString(text.c_str(), -1, &font_, box, &format_, &ink_);
    }

    Gdiplus::Graphics& graphics_;
    const CRullers& rullers_;
    const ViewLayout& layout_;
    const Gdiplus::Pen pen_{kBlack};
    const Gdiplus::SolidBrush ink_{kBlack};
    const Gdiplus::SolidBrush paper_{kWhite};
    const Gdiplus::StringFormat format_;
    // Must stay declared before font_, which is built from it.
    const Gdiplus::FontFamily family_{LabelFamily().c_str()};
    const Gdiplus::Font font_{&family_, kFontSize, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
};

}  // namespace

void CRullers::Draw(Gdiplus::Graphics& graphics, const ViewLayout& layout, int pixelsPerInch) const {
    // `rullersType` can hold any int, as it is set from outside without a check; this is where
    // other values are stopped.
    if (!sides.Any() || rullersType < RullersType::kPixels || rullersType > RullersType::kCustomUnits) return;
    RulerPainter(graphics, *this, layout).Draw(pixelsPerInch);
}

}  // namespace ImageRendering

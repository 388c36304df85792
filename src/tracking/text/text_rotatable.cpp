/*
 * Lays out, paints, drags and fits a text box that is turned about its pivot. The four corners
 * lead: code that moves them ends with frame_.FollowCorners, so that the frame catches up.
 * LayoutText fills lines_ through BuildLines, and measuring, fitting and the caret position read
 * those lines, so the layout has to be current first. Layout and fitting do nothing until
 * DrawShape has set painted_. Fitting is then asked for at the first paint, at the end of a drag
 * and after Ctrl+V.
 */
#include "tracking/text/text_rotatable.h"

#include "tracking/text/characters.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {
namespace {

// A box that is fitted to its text wraps only here.
constexpr double kFittedWrapWidth = 65535;

// Turning a box and turning it back must not make it too narrow for its font.
constexpr double kWidthTolerance = 0.5;

PointXY InWindow(const TrackVertex& point) {
    return ToPointXY(point.Screen());
}

// A text that is nothing but a line end does not count.
bool EndsWithNewLine(std::wstring_view text) {
    return text.size() > kLineEnd.size() && text.ends_with(kLineEnd);
}

}  // namespace

void CTrackObjectTextRotatable::Init(const DoubleRect& box, double angle, double stickAngle,
                                     std::wstring_view text, const TextStyle& style) {
    const double step = stickAngle >= 0 && stickAngle <= 360 ? ToRadians(stickAngle) : 0;
    frame_.Init(InitText(box, text, style), ToRadians(angle), step);
    // Has to follow InitText, which assigns growing_ itself. The first DrawShape takes the flag as
    // its sign to fit the box.
    if (Options().fitToText) growing_ = true;
}

double CTrackObjectTextRotatable::GetCaretX() {
    const size_t caret = editor_.Caret().offset;
    if (lines_.empty() || caret >= lines_.back().End()) return 0;

    const CTextFont font(Style());
    const size_t row = LineFromCharIndex(lines_, caret);
    const TextLine& line = lines_[row];
    const auto [box, pivot, angle] = ImageFrame();
    // The place is found as if the box stood upright, then turned about its centre. Centred in a
    // height of 100, three lines of 20 start at 20, and a caret in row 1 is at 20 + 20 * 1.5 = 50.
    const double textHeight = font.LineHeight() * static_cast<double>(lines_.size());
    const PointXY upright{box.left +
                              AlignedOffset(Style().ShownHorizontal(), box.Width(), font.Width(line.text)) +
                              font.GapOffset(line.text, caret - line.start),
                          box.top + AlignedOffset(Style().Vertical(), box.Height(), textHeight) +
                              font.LineHeight() * (static_cast<double>(row) + 0.5)};
    const PointXY position = RotatePoint(upright, box.Center(), angle);
    caretY_ = position.y;
    return position.x;
}

bool CTrackObjectTextRotatable::OnLButtonUp(POINT cursor) {
    // Turning by the stick leaves the size alone, so it needs no fitting.
    if (Options().fitToText && IsDragging() && CurrentPoint() != FramePoint::kStick) {
        LayoutText();  // the host may have switched fitting on since the last one
        FitShapeToText();
    }
    return CTrackObjectText::OnLButtonUp(cursor);
}

void CTrackObjectTextRotatable::DrawShape(CTrackPainter& painter) {
    // Comes before LayoutText and FitShapeToText, which both give up while it is false.
    painted_ = true;
    if (growing_ && (autoSize_ || Options().fitToText)) {
        LayoutText();
        FitShapeToText();
        growing_ = false;
        // The corners have moved in the image, so their window places are worked out again. That
        // way this same paint shows the new size.
        MapPointsToScreen(Mapping());
    }
    painter.DrawRotatedTextBox(*this);
    DrawTextWhileEditing(painter);
}

TurnedBox CTrackObjectTextRotatable::WindowFrame() const {
    const double angle = frame_.Angle();
    const PointXY pivot = InWindow(Point(FramePoint::kPivot));
    // Turned back by the box's angle, two opposite corners are enough to span the upright box.
    const auto upright = [&](int corner) { return RotatePoint(InWindow(Point(corner)), pivot, -angle); };
    return {DoubleRect::Spanning(upright(kTopLeft), upright(kBottomRight)), pivot, angle};
}

TextLines CTrackObjectTextRotatable::BuildLines() const {
    TextLines lines =
        BreakLines(Options().fitToText ? kFittedWrapWidth : ImageFrame().box.Width(), kWidthTolerance);
    // The lines lack the empty one behind a final line end, so it is added, starting at the end of
    // the text. A box too narrow for its font has no lines and gets none here either.
    if (!lines.empty() && EndsWithNewLine(Text())) {
        lines.push_back({Text().size(), {}, TextLine::Ending::kParagraph});
    }
    return lines;
}

void CTrackObjectTextRotatable::AutoSize() {
    // Reads the lines that LayoutText has just stored. An empty text leaves the box as it is.
    if (!Text().empty()) PlaceFrame(Point(kTopLeft), MeasureText(), Orientation::kNormal);
}

void CTrackObjectTextRotatable::FitShapeToText() {
    if (!painted_ || !Options().fitToText) return;
    const PointXY text = MeasureText();
    // Keeps a box with little or no text from collapsing.
    const PointXY size{std::max(text.x, MinimumSide(Style())), std::max(text.y, 1.0)};
    const auto [u, v] = frame_.Axes();
    const Orientation orientation = FindOrientation();
    const bool mirrored = orientation == Orientation::kMirrored;

    // The vertical alignment says which point keeps its place.
    PointXY topLeft = Point(mirrored ? kTopRight : kTopLeft);
    if (Style().Vertical() == TextAlignment::kCenter) {
        topLeft = Point(FramePoint::kPivot) - (u * size.x + v * size.y) / 2;
    } else if (Style().Vertical() == TextAlignment::kFar) {
        // In an unturned box with its bottom edge at 200, a text 60 high puts the top at 140.
        topLeft = Point(mirrored ? kBottomRight : kBottomLeft) - v * size.y;
    }
    PlaceFrame(topLeft, size, orientation);
}

TrackCursor CTrackObjectTextRotatable::CursorFor(int point) const {
    // Over a blocked handle not even Ctrl offers a move.
    const bool blocked = Options().blockResize && point < FramePoint::kStick;
    return blocked ? TrackCursor{} : frame_.CursorFor(point);
}

bool CTrackObjectTextRotatable::DragTo(PointXY position) {
    frame_.SetGrowing(growing_);
    const FrameDrag drag = frame_.DragKind();
    switch (drag) {
        case FrameDrag::kMove: frame_.Move(position); break;
        case FrameDrag::kRotate: frame_.Rotate(position); break;
        case FrameDrag::kResize:
            if (Options().fitToText) return false;
            frame_.DragCorners(position);
            // The order matters: the corners are final only after the minimum size is enforced,
            // the frame then follows them, and the text wraps to the resulting width.
            EnforceMinSize(frame_.DraggedHandle());
            frame_.FollowCorners();
            LayoutText();
            break;
    }
    NotifyDrag(drag == FrameDrag::kMove ? TRACKMSG_TRACK_MOVE : TRACKMSG_SHAPE_EDIT);
    return true;
}

void CTrackObjectTextRotatable::OnShortcut(WPARAM key) {
    CTrackObjectText::OnShortcut(key);
    if (key == 'A') {
        editor_.SelectAll();
        NotifyText(TRACKMSG_TEXT_CHANGE);
    } else if (key == 'V' && Options().fitToText) {
        // Waits for the base class to handle the key, and the message waits for the fit, so a host
        // that reads the box on it finds the new size.
        FitShapeToText();
        NotifyText(TRACKMSG_TEXT_CHANGE);
    }
}

CTrackObjectTextRotatable::Orientation CTrackObjectTextRotatable::FindOrientation() const {
    const PointXY top = InWindow(Point(kTopMiddle));
    const PointXY along = top - InWindow(Point(kTopLeft));
    const PointXY up = top - InWindow(Point(FramePoint::kPivot));
    const bool hasWidth = InWindow(Point(kTopLeft)) != InWindow(Point(kTopRight));
    // The sign of the cross product survives any turn. With the top left at (0, 0), the top middle
    // at (50, 0) and the pivot at (50, 25), it is 50 * -25 = -1250, which is normal; with the left
    // and right corners swapped it is +1250. A box without width in window pixels counts as
    // mirrored.
    return hasWidth && along.x * up.y - along.y * up.x <= 0 ? Orientation::kNormal : Orientation::kMirrored;
}

// The first argument is the visible top left, whichever corner stands there. For a mirrored box 80
// wide, kTopRight lands on it and kTopLeft 80 further along u. It comes by value, so it may be
// read from a corner that moves here.
void CTrackObjectTextRotatable::PlaceFrame(PointXY topLeft, PointXY size, Orientation orientation) {
    const auto [u, v] = frame_.Axes();
    const auto corners = BoxPoints(orientation == Orientation::kNormal ? DoubleRect{0, 0, size.x, size.y}
                                                                       : DoubleRect{size.x, 0, 0, size.y});
    for (int index = kTopLeft; index <= kBottomLeft; ++index) {
        Point(index).MoveTo(topLeft + u * corners[index].x + v * corners[index].y);
    }
    frame_.FollowCorners();
}

void CTrackObjectTextRotatable::EnforceMinSize(int handle) {
    const double minimum = MinimumSide(Style());
    const auto [u, v] = frame_.Axes();
    // Distances have no sign, so a wide box passes even when mirrored. One that is too narrow ends
    // with kTopRight on the u side of kTopLeft.
    const bool tooNarrow = PointDistance(Point(kTopLeft), Point(kTopRight)) <= minimum;
    const bool tooLow = PointDistance(Point(kTopLeft), Point(kBottomLeft)) <= minimum;

    // Puts two corners one step apart, by moving one of them.
    const auto separate = [&](int from, int to, PointXY step, bool movesFarEdge) {
        if (movesFarEdge) return Point(to).MoveTo(Point(from) + step);
        Point(from).MoveTo(Point(to) - step);
    };
    if (tooNarrow) {
        const bool movesRight = handle == kTopRight || handle == kRightMiddle || handle == kBottomRight;
        // With a minimum of 20, a right edge dragged to 5 from the left one is put at 20, while a
        // dragged left edge is put 20 before the right one.
        separate(kTopLeft, kTopRight, u * minimum, movesRight);
        separate(kBottomLeft, kBottomRight, u * minimum, movesRight);
    }
    if (tooLow) {
        const bool movesBottom = handle == kRightMiddle || handle == kBottomRight ||
                                 handle == kBottomMiddle || handle == kBottomLeft;
        // Both sides get the same step along v, so the width settled above stays.
        separate(kTopLeft, kBottomLeft, v * minimum, movesBottom);
        separate(kTopRight, kBottomRight, v * minimum, movesBottom);
    }
}

}  // namespace Tracking

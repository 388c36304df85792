/*
 * Runs an upright text box that is edited in place: its starting size, its messages, its painting
 * and its line layout. InitText stores the text and style, and the lines stay empty until a paint
 * has set painted_. From then on LayoutText breaks the text into lines_, which MeasureText,
 * AutoSize and the painting of edited text read. The virtual frames, BuildLines and AutoSize let a
 * derived box keep this flow with a geometry of its own.
 */
#include "tracking/text/text_track.h"

#include <cassert>
#include <cmath>

#include "platform/input.h"
#include "tracking/text/characters.h"
#include "tracking/text/text_painting.h"
#include "tracking/track_painter.h"
#include "tracking/upright_box.h"

namespace Tracking {

void CTrackObjectText::Init(const DoubleRect& box, std::wstring_view text, const TextStyle& style) {
    Assign(BoxPoints(InitText(box, text, style)));
}

DoubleRect CTrackObjectText::InitText(DoubleRect box, std::wstring_view text, const TextStyle& style) {
    editor_ = CTextEditor(text);
    style_ = style;
    autoSize_ = box.right < 0 && box.bottom < 0;
    growing_ = autoSize_ || std::abs(box.Width()) < 1 || std::abs(box.Height()) < 1;
    // An auto-size box starts as a square of the font size: {10, 20, -1, -1} with size 30 becomes
    // {10, 20, 40, 50}.
    return autoSize_ ? DoubleRect{box.left, box.top, box.left + style.fontSize, box.top + style.fontSize}
                     : box;
}

void CTrackObjectText::EndEdit() {
    // The flag falls before the message goes out, so an edit ends once even if the host calls
    // EndEdit again from its handler.
    if (std::exchange(editing_, false)) NotifyText(TRACKMSG_TEXT_EDIT_END);
}

void CTrackObjectText::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDBLCLK: OnDoubleClick(Platform::PointOfMessage(lParam)); break;
        case WM_MOUSELEAVE: editor_.StopSelecting(); break;
        case WM_KEYDOWN: OnKeyDown(wParam); break;
        case WM_KEYUP: OnKeyUp(wParam); break;
        case WM_IME_ENDCOMPOSITION: InsertImeResult(); break;
        case WM_KILLFOCUS: EndEdit(); break;
        case WM_DESTROY: lines_.clear(); break;
        default: RouteMouseMessage(message, lParam); break;
    }
    assert(editor_.Caret().offset <= Text().size() && editor_.Selection().end <= Text().size());
}

void CTrackObjectText::DrawShape(CTrackPainter& painter) {
    // The exchange stands first so that painted_ is set for a box of fixed size too, and before
    // LayoutText, which needs it.
    if (!std::exchange(painted_, true) && autoSize_) {
        const DoubleRect mapped = CornerBox(*this);
        LayoutText();
        // The window coordinates are those of the box before it was sized. The next paint shows it.
        if (CornerBox(*this) != mapped) return;
    }
    painter.DrawTextBox(*this);
    DrawTextWhileEditing(painter);
}

void CTrackObjectText::DrawHandles(CTrackPainter& painter) {
    if (ShowsHandles()) painter.DrawHandleSquares(*this, kLeftMiddle + 1);
}

void CTrackObjectText::DrawTextWhileEditing(const CTrackPainter& painter) {
    // The zoom is kept up to date at each paint, even when no text is being edited.
    UpdateZoom();
    if (!editing_) return;
    painter.DrawEditedText(
        {lines_, style_, WindowFrame(), zoom_, editor_.Selection(), editor_.Caret(), options_.drawText});
}

void CTrackObjectText::UpdateZoom() {
    const double width = ImageFrame().box.Width();
    // A box 200 units wide that covers 100 pixels has a zoom of 0.5. Without a width the last zoom
    // stays.
    if (width > 0) zoom_ = WindowFrame().box.Width() / width;
}

TurnedBox CTrackObjectText::ImageFrame() const {
    const DoubleRect box = DoubleRect::Spanning(Point(kTopLeft), Point(kBottomRight));
    return {box, box.Center(), 0};
}

TurnedBox CTrackObjectText::WindowFrame() const {
    const DoubleRect box =
        DoubleRect::Spanning(ToPointXY(Point(kTopLeft).Screen()), ToPointXY(Point(kBottomRight).Screen()));
    return {box, box.Center(), 0};
}

void CTrackObjectText::LayoutText() {
    lines_.clear();
    if (!painted_) return;
    lines_ = BuildLines();
    // Comes after the lines are stored, because the size is measured from them.
    if (autoSize_ && !style_.IsStretched()) AutoSize();
}

TextLines CTrackObjectText::BuildLines() const {
    return BreakLines(ImageFrame().box.Width(), 0);
}

TextLines CTrackObjectText::BreakLines(double width, double tolerance) const {
    if (autoSize_ || style_.IsStretched()) return SplitParagraphs(Text());
    const CTextFont font(style_);
    // A box that was exactly as wide as its text must still hold it after it has been turned or written down.
    constexpr double kRoundingAllowance = 0.001;
    const double room = width + kRoundingAllowance;
    // With a font size of 20 and a width of 19.6, a tolerance of 0 gives no lines, while 0.5 still
    // lets the text in. The wrapping below keeps to the room without the tolerance.
    if (!font.IsValid() || style_.fontSize > room + tolerance) return {};
    return WrapLines(SplitParagraphs(Text()), font, room);
}

PointXY CTrackObjectText::MeasureText() const {
    const CTextFont font(style_);
    // Behind one more line end, an empty last paragraph counts too.
    const size_t paragraphs = SplitParagraphs(Text() + std::wstring(kLineEnd)).size();
    // Wrapping makes lines_ the larger count; a final line end can make the paragraphs the larger
    // one. One line and a line end count as two, so the caret has room below.
    const auto lineCount = static_cast<double>(std::max(lines_.size(), paragraphs));
    return {MaxLineWidth(lines_, font), lineCount * font.LineHeight()};
}

void CTrackObjectText::AutoSize() {
    PointXY size = PointXY{1, 1} * style_.fontSize;
    if (!Text().empty()) {
        size = MeasureText();
        size.x = std::max(size.x, MinimumSide(style_));
    }
    // The top left corner stays, and the box grows or shrinks to the right and downwards.
    const PointXY corner = Point(kTopLeft);
    SetBoxHandles(*this, {corner.x, corner.y, corner.x + size.x, corner.y + size.y});
}

}  // namespace Tracking

#pragma once

#include "tracking/rotatable_frame.h"
#include "tracking/text/text_track.h"

namespace Tracking {

// A text box that turns by a stick, with the eleven points of FramePoint. Unlike the plain box it can be
// fitted to its text, composes dead keys, knows Ctrl+A and tells where its caret is.
class CTrackObjectTextRotatable final : public CTrackObjectText {
public:
    explicit CTrackObjectTextRotatable(const TextOptions& options = {})
        : CTrackObjectText(TRACKTYPE_TEXT_ROTATABLE, options) {}

    // Both angles are degrees. A stick angle outside 0..360 snaps to right angles.
    void Init(const DoubleRect& box, double angle, double stickAngle, std::wstring_view text,
              const TextStyle& style);

    // Radians.
    double StickAngle() const { return frame_.StickAngle(); }

    // Measures the caret, halfway up its line, in image coordinates. 0 when there is no line to stand on,
    // as in a box of a fixed size that has been neither edited nor resized.
    double GetCaretX();
    // As the last successful GetCaretX found it.
    double GetCaretY() const { return caretY_; }

    int HitTest(POINT position) override { return frame_.HitTest(position, ScreenToWorld(position)); }
    bool OnLButtonUp(POINT cursor) override;

private:
    void DrawShape(CTrackPainter& painter) override;

    TurnedBox ImageFrame() const override { return TurnedBoxOf(*this); }
    TurnedBox WindowFrame() const override;
    TextLines BuildLines() const override;
    void AutoSize() override;
    void FitShapeToText() override;
    bool CanGrabHandles() const override { return !autoSize_ && !Options().blockResize; }
    bool ShowsHandles() const override { return CanGrabHandles() && !Options().fitToText; }
    TrackCursor CursorFor(int point) const override;
    bool DragTo(PointXY position) override;
    std::optional<wchar_t> CharacterOf(KeyTranslation key) override { return deadKeys_.Compose(key); }
    void OnShortcut(WPARAM key) override;

    // In a mirrored box the left and right corners have changed places.
    enum class Orientation { kNormal, kMirrored };
    Orientation FindOrientation() const;
    void PlaceFrame(PointXY topLeft, PointXY size, Orientation orientation);
    void EnforceMinSize(int handle);

    CRotatableFrame frame_{*this};
    CDeadKeyComposer deadKeys_;
    double caretY_ = 0;
};

inline CTrackObjectTextRotatable* AsRotatableText(CTrackObject* track) {
    return dynamic_cast<CTrackObjectTextRotatable*>(track);
}

}  // namespace Tracking

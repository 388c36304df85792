#pragma once

#include <optional>

#include "tracking/text/text_editor.h"
#include "tracking/text/text_input.h"
#include "tracking/track_geometry.h"
#include "tracking/track_object.h"

namespace Tracking {

// An upright box, with the nine points of BoxPoint, whose text is edited in place. The text shows only from a
// double click until Esc or the loss of the focus; otherwise showing it is up to the host.
class CTrackObjectText : public CTrackObject {
public:
    explicit CTrackObjectText(const TextOptions& options = {}) : CTrackObjectText(TRACKTYPE_TEXT, options) {}

    // A box whose right and bottom are both negative takes its size from its text, now and after each edit.
    void Init(const DoubleRect& box, std::wstring_view text, const TextStyle& style);

    const std::wstring& Text() const { return editor_.Text(); }
    const TextStyle& Style() const { return style_; }
    TextOptions& Options() { return options_; }
    const TextOptions& Options() const { return options_; }

    // The window whose input method the track reads, and in whose name it writes to the clipboard.
    void SetWindow(HWND window) { ime_.SetWindow(window); }

    bool IsEditing() const { return editing_; }
    void EndEdit();

    int HitTest(POINT position) override;
    TrackCursor GetCursor(POINT position) override;
    void OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnLButtonDown(POINT cursor) override;
    bool OnMouseMove(POINT cursor) override;
    bool OnLButtonUp(POINT cursor) override;

protected:
    CTrackObjectText(TrackType type, const TextOptions& options) : CTrackObject(type), options_(options) {}

    // Takes the text and answers the box to start with.
    DoubleRect InitText(DoubleRect box, std::wstring_view text, const TextStyle& style);

    void DrawShape(CTrackPainter& painter) override;
    void DrawHandles(CTrackPainter& painter) override;
    void DrawTextWhileEditing(const CTrackPainter& painter);

    // Rebuilds the lines, and sizes an auto-size box. Nothing is laid out before the first paint.
    void LayoutText();
    // No lines when the box is narrower than the font by more than the tolerance.
    TextLines BreakLines(double width, double tolerance) const;
    // What the lines need, with room for the empty line after a final line end.
    PointXY MeasureText() const;

    // Sends even when the track is silent.
    void NotifyText(Messages::TrackMessageCode code) const { Notify(code, CurrentPoint()); }

    // What a rotatable box does in its own way.
    virtual TurnedBox ImageFrame() const;
    virtual TurnedBox WindowFrame() const;
    virtual TextLines BuildLines() const;
    virtual void AutoSize();
    virtual void FitShapeToText() {}
    virtual bool CanGrabHandles() const { return !autoSize_; }
    virtual bool ShowsHandles() const { return CanGrabHandles(); }
    virtual TrackCursor CursorFor(int point) const;
    virtual bool DragTo(PointXY position);
    virtual std::optional<wchar_t> CharacterOf(KeyTranslation key);
    virtual void OnShortcut(WPARAM key);

    CTextEditor editor_;
    TextLines lines_;
    bool painted_ = false;
    bool autoSize_ = false;
    bool growing_ = false;  // until the first release, any drag pulls the bottom-right corner

private:
    // text_track.cpp
    void UpdateZoom();

    // text_mouse.cpp
    void OnDoubleClick(POINT cursor);
    // The gap under the cursor, while the text is being edited.
    std::optional<TextPosition> CharIndexFromPoint(POINT cursor) const;

    // text_keyboard.cpp
    void OnKeyDown(WPARAM key);
    void OnKeyUp(WPARAM key);
    bool ApplyKey(WPARAM key);
    bool MoveCaret(WPARAM key);
    bool EditText(WPARAM key);
    bool TypeKey(WPARAM key);
    bool CopySelection() const;
    void CutSelection();
    void PasteClipboard();
    void InsertImeResult();

    TextStyle style_;
    TextOptions options_;
    TextImeHolder ime_;
    double zoom_ = 1;  // window pixels per image unit, at the last paint
    bool editing_ = false;
    bool draggingHandle_ = true;  // the mouse leaves the caret alone
};

// The track as a text track of either kind, or null.
inline CTrackObjectText* AsTextTrack(CTrackObject* track) {
    return dynamic_cast<CTrackObjectText*>(track);
}

inline bool IsEditedText(CTrackObject* track) {
    const CTrackObjectText* text = AsTextTrack(track);
    return text && text->IsEditing();
}

}  // namespace Tracking

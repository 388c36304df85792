/*
 * Binds a text track to a TrackRig so that tests can type, click and redraw without repeating the
 * set-up. The constructor builds the track from its options, then Initialised gives it its box and
 * text and hands it on to the rig. Input goes through the rig or straight to the track, and the
 * messages that result wait in the rig until they are taken.
 */
#pragma once

#include "support/keys.h"
#include "support/track_rig.h"
#include "tracking/text/text_rotatable.h"

namespace Testing {

inline constexpr Rgb kInk = 0xFF0000;

// RGB puts red in the low byte, so this colour is 0x0000FF and does not have the byte order of
// kInk.
inline Tracking::TextStyle RedText(int size = 20, int fontType = 0) {
    return {L"Tahoma", size, fontType, RGB(255, 0, 0)};
}

// A text track of either kind in a TrackRig.
template <typename Track>
struct TextRig {
    // The box is in image units.
    explicit TextRig(std::wstring_view text, const Tracking::TextStyle& style = RedText(),
                     const Tracking::DoubleRect& box = {50, 50, 350, 250}, double degrees = 0,
                     double zoom = 1, const Tracking::TextOptions& options = {})
        : track(options), rig(Initialised(text, style, box, degrees), zoom) {}

    // A double click beside the box leaves the caret at the end of the text.
    void BeginEditing() {
        rig.Send(WM_LBUTTONDBLCLK, {-50, -50});
        // Drops the messages of the double click, so that a later TakeCodes reports only what the
        // test itself caused.
        rig.Take();
    }

    void Key(WPARAM key) { track.OnMessage(WM_KEYDOWN, key, 0); }

    void KeyWith(WORD modifier, WPARAM key) {
        const HeldKey held(modifier);
        Key(key);
    }

    void Click(POINT at) { rig.Drag({at}); }

    // GDI+ may treat that and a DIB differently.
    void RedrawOnCompatibleBitmap() {
        const int width = rig.canvas.Width();
        const int height = rig.canvas.Height();
        const Platform::UniqueBitmap bitmap(
            CreateCompatibleBitmap(Platform::GetWindowClientDC(nullptr).get(), width, height));
        // Declared after the bitmap and so destroyed before it: a bitmap must not be deleted while
        // a DC has it selected.
        const Platform::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
        SelectObject(dc.get(), bitmap.get());
        PatBlt(dc.get(), 0, 0, width, height, WHITENESS);
        const auto loan = rig.painter.Borrow(dc.get());
        track.Draw(rig.painter, rig.mapping);
        BitBlt(rig.canvas.DC(), 0, 0, width, height, dc.get(), 0, 0, SRCCOPY);
    }

    std::vector<int> TakeCodes() {
        std::vector<int> codes;
        for (const Messages::TrackMessage& message : rig.Take()) codes.push_back(message.code);
        return codes;
    }

    // Must stay above rig, whose initialiser calls Init on this track and then keeps working with
    // it.
    Track track;
    TrackRig rig;

private:
    Track& Initialised(std::wstring_view text, const Tracking::TextStyle& style,
                       const Tracking::DoubleRect& box, [[maybe_unused]] double degrees) {
        if constexpr (std::is_same_v<Track, Tracking::CTrackObjectText>) {
            track.Init(box, text, style);
        } else {
            track.Init(box, degrees, 0, text, style);
        }
        return track;
    }
};

using PlainText = TextRig<Tracking::CTrackObjectText>;
using RotatableText = TextRig<Tracking::CTrackObjectTextRotatable>;

}  // namespace Testing

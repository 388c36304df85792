// Text as the control's own window shows it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "support/host.h"

using namespace Testing;
using Platform::MakeBstr;

namespace {

constexpr wchar_t kSentence[] = L"Welcome to our summer holiday in Italy";

// Text is drawn in red and the caret in black, which lets the helpers tell them apart by colour
// alone. Edited begins a text and opens it through Edit, which returns a screenshot; the other
// helpers measure the ink in that picture.
class TextPicture : public testing::Test {
protected:
    static constexpr SIZE kWindow{720, 160};

    TextPicture() {
        host.ShowBlank();
        host->put_trackColorScheme(3);  // neither red nor black
        Zoom(1);
    }

    // Putting the centre at half the window divided by the zoom keeps the image's left top corner
    // at that of the window. At 1.5 the centre is x 240, and 240 window units of 1.5 pixels reach
    // exactly 360 pixels to the left edge.
    void Zoom(double zoom) {
        host->put_viewZoom(zoom);
        host->put_viewCenterX(kWindow.cx / 2.0 / zoom);
        host->put_viewCenterY(kWindow.cy / 2.0 / zoom);
    }

    // In red, with the caret at its end.
    Canvas Edited(const wchar_t* text, const wchar_t* font, int size, double right = -1, double bottom = -1) {
        // The default of -1 for right and bottom asks for a box that sizes itself to the text.
        host->BeginTrackText(10, 10, right, bottom, MakeBstr(text).get(), MakeBstr(font).get(), size, 0,
                             RGB(255, 0, 0));
        return Edit();
    }

    Canvas Edit() {
        // The double click opens the text for editing from a place outside the window. Refresh
        // follows so that the screenshot shows that state.
        SendMessageW(host.Window(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(-50, -50));
        host->Refresh();
        return host.Screenshot();
    }

    static bool IsInk(Rgb color) {
        // Colours here have red in the highest byte, so GetRValue yields blue. Ink is full red
        // with equal green and blue below 0xE0, which takes in the smoothed edges: 0xFF8080
        // counts, while white, black and the faint 0xFFF0F0 do not.
        return color >> 16 == 0xFF && GetRValue(color) == GetGValue(color) && GetRValue(color) < 0xE0;
    }

    // The last column that holds such a pixel, or 0.
    static int RightEnd(const Canvas& canvas, bool (*counts)(Rgb)) {
        // The search runs from the right, so the first hit is the answer. Column 0 is left out, as
        // 0 stands for nothing found.
        for (int x = canvas.Width() - 1; x > 0; --x) {
            for (int y = 0; y < canvas.Height(); ++y) {
                if (counts(canvas.At(x, y))) return x;
            }
        }
        return 0;
    }

    static void ExpectCaretAfterLastLetter(const Canvas& canvas, double em) {
        const int caret = RightEnd(canvas, [](Rgb color) { return color == 0; });
        // `em` is the font size in screen pixels, so callers multiply it by the zoom. For 12 the
        // gap must be 4 give or take 3, that is from 1 to 7 pixels: the caret neither touches the
        // last letter nor stands far from it.
        EXPECT_NEAR(caret - RightEnd(canvas, IsInk), 3 + em / 12, 2 + em / 12);
    }

    static int CountInk(const Canvas& canvas) {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) count += IsInk(canvas.At(x, y));
        }
        return count;
    }

    // Where a band of ink lies in the frame of the text, in pixels: along the text, and across it downwards.
    struct Band {
        double start, end, top, bottom;
    };

    // The ink that the picture has and the other has not, in bands across text that is turned clockwise by
    // the given angle, from the top down. A gap of more than a pixel and a half parts one band from the next.
    static std::vector<Band> InkBands(const Canvas& picture, const Canvas& without, double degrees) {
        const double turn = degrees * std::numbers::pi / 180;
        std::vector<std::pair<double, double>> ink;  // across, along
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (!IsInk(picture.At(x, y)) || IsInk(without.At(x, y))) continue;
                const double centreX = x + 0.5, centreY = y + 0.5;
                // Each pixel centre is turned back by the angle of the text, which makes its rows
                // level again. With no turn, across is simply y + 0.5.
                ink.emplace_back(centreY * std::cos(turn) - centreX * std::sin(turn),
                                 centreX * std::cos(turn) + centreY * std::sin(turn));
            }
        }
        // Pairs sort by their first member, across. The gap test needs this order, and it is also
        // why the bottom of a band is just the latest value while start and end need a minimum and
        // a maximum.
        std::ranges::sort(ink);
        std::vector<Band> bands;
        for (size_t i = 0; i < ink.size(); ++i) {
            const auto [across, along] = ink[i];
            // For level text, neighbouring rows differ by 1 and stay together; one empty row makes
            // the difference 2 and parts them.
            if (i == 0 || across - ink[i - 1].first > 1.5) bands.push_back({along, along, across, across});
            Band& band = bands.back();
            band.start = std::min(band.start, along);
            band.end = std::max(band.end, along);
            band.bottom = across;
        }
        return bands;
    }

    // A thin rule along all of the glyphs, its middle the given share of their height below the baseline.
    static void ExpectRule(const Band& rule, const Band& glyphs, double belowBaseline) {
        // The bottom of the glyphs serves as the baseline, so they must have no descenders. For a
        // height of 18 and a share of 0.17, the middle must be 3.06 below, give or take 1.8, and
        // the rule thinner than 4.
        const double height = glyphs.bottom - glyphs.top;
        EXPECT_NEAR((rule.top + rule.bottom) / 2 - glyphs.bottom, belowBaseline * height, height / 10);
        EXPECT_LT(rule.bottom - rule.top, height / 6 + 1);
        EXPECT_NEAR(rule.start, glyphs.start, height / 4);
        EXPECT_NEAR(rule.end, glyphs.end, height / 4);
    }

    Host host{kWindow};
};

TEST_F(TextPicture, TheCaretFollowsSmallGlyphsAndAnAutoSizeBoxHoldsBoth) {
    Edited(kSentence, L"Tahoma", 13, 400, 60).Save(L"text_small");
    for (const wchar_t* font : {L"Tahoma", L"Liberation Sans", L"Liberation Serif"}) {
        for (const int size : {8, 9, 10, 11, 12, 13, 14, 15, 16, 20}) {
            SCOPED_TRACE(testing::Message() << font << ' ' << size);
            // The pass before has left the zoom at 1.5.
            Zoom(1);
            ExpectCaretAfterLastLetter(Edited(kSentence, font, size, 700, 60), size);
            ExpectCaretAfterLastLetter(Edited(kSentence, font, size), size);
            Zoom(1.5);
            ExpectCaretAfterLastLetter(Edited(kSentence, font, size), size * 1.5);
        }
    }
    Edited(kSentence, L"Tahoma", 9).Save(L"text_small_zoomed");
}

TEST_F(TextPicture, SmallTurnedTextRunsUpToItsCaret) {
    host->BeginTrackTextRotatable(200, 70, 520, 90, 20, 0, MakeBstr(kSentence).get(),
                                  MakeBstr(L"Tahoma").get(), 13, 0, RGB(255, 0, 0));
    SendMessageW(host.Window(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(-50, -50));
    // The caret's position comes from the control, since black pixels of a slanted caret would not
    // give one column.
    const double caret = host.GetParam(L"CARETX").dblVal;
    EXPECT_NEAR(RightEnd(host.Screenshot(), IsInk), caret, 5);
}

TEST_F(TextPicture, ASavedAutoSizeBoxShowsAllOfItsTextAgain) {
    for (int size = 17; size < 32; ++size) {
        const int ink = CountInk(Edited(L"Hello big world", L"Tahoma", size));
        // The saved track replaces the one it was made from. If the box came back too small, words
        // would wrap or be cut off, and the ink would differ by more than the twentieth allowed.
        host.BeginTracks(host.Serialize());
        EXPECT_NEAR(CountInk(Edit()), ink, ink / 20) << size;
    }
}

TEST_F(TextPicture, AFittedBoxShowsAllOfItsTextOnceFittingIsOff) {
    for (int size = 17; size < 32; ++size) {
        for (const double degrees : {0, 30}) {
            host.SetParam(L"ResizeShapeToFitText", true);
            // The box starts at 20 x 20, far too small for the text, so the first count relies on
            // fitting. After that the box must keep the size it has grown to.
            host->BeginTrackTextRotatable(60, 60, 80, 80, degrees, 0, MakeBstr(L"Hello big world").get(),
                                          MakeBstr(L"Tahoma").get(), size, 0, RGB(255, 0, 0));
            const int ink = CountInk(Edit());
            SendMessageW(host.Window(), WM_KEYDOWN, VK_ESCAPE, 0);
            host.SetParam(L"ResizeShapeToFitText", false);
            EXPECT_NEAR(CountInk(Edit()), ink, ink / 20) << size << ' ' << degrees;
        }
    }
}

TEST_F(TextPicture, HalfALineEndShowsAsABlank) {
    // Only the pair \r\n breaks the line. A lone \n or \r is drawn as a blank, but stays as it is
    // in the saved text, which is read before the second text replaces the first.
    const Canvas halves = Edited(L"one\ntwo\rthree\n\r\nfour", L"Tahoma", 20);
    halves.Save(L"text_lone_line_feeds");
    EXPECT_THAT(host.Serialize(), testing::HasSubstr(L"one&#10;two&#13;three"));
    EXPECT_TRUE(halves == Edited(L"one two three \r\nfour", L"Tahoma", 20));
}

TEST_F(TextPicture, EveryFormOfGlyphIsUnderlinedAndStruckOut) {
    for (const auto& [stretch, degrees] : {std::pair{0, 0}, {0x1000, 0}, {0, 25}, {0x1000, 25}}) {
        // The style argument combines the stretch flag with the rules, where 0x4 underlines and
        // 0x8 strikes out.
        const auto edited = [&](int rules) {
            host->BeginTrackTextRotatable(260, 55, 460, 105, degrees, 0,
                                          MakeBstr(L"l  i  l  i  l  i  l  i").get(),
                                          MakeBstr(L"Tahoma").get(), 22, stretch | rules, RGB(255, 0, 0));
            return Edit();
        };
        const Canvas plain = edited(0);
        // Compared with a new canvas, all the ink of the plain text counts. The letters must form
        // a single band, whose top and bottom then measure the glyphs.
        const std::vector<Band> glyphBands = InkBands(plain, Canvas(plain.Width(), plain.Height()), degrees);
        ASSERT_EQ(glyphBands.size(), 1u) << stretch << ' ' << degrees;
        // Neither l nor i reaches below the baseline.
        const Band& glyphs = glyphBands.front();
        for (const int rules : {0x4, 0x8, 0xC}) {
            SCOPED_TRACE(testing::Message()
                         << "stretch " << stretch << ", " << degrees << " degrees, rules " << rules);
            // Taking away the plain ink leaves the rules alone, seen in the gaps between the
            // letters. Bands run from the top down, so with 0xC the front one is the strike-out
            // and the back one the underline.
            const std::vector<Band> bands = InkBands(edited(rules), plain, degrees);
            const size_t count = (rules & 0x4 ? 1 : 0) + (rules & 0x8 ? 1 : 0);
            EXPECT_EQ(bands.size(), count);
            // Without the expected bands, front and back might be the wrong rule or not exist at
            // all.
            if (bands.size() != count) continue;
            // Just below the baseline, and half the x-height above it, which in Tahoma is 0.72 of an l.
            if (rules & 0x4) ExpectRule(bands.back(), glyphs, 0.17);
            if (rules & 0x8) ExpectRule(bands.front(), glyphs, -0.36);
        }
        // The sums 0, 4096, 25 and 4121 all differ, so each combination saves a picture of its
        // own.
        host.Screenshot().Save(L"text_rules_" + std::to_wstring(stretch + degrees));
    }
}

}  // namespace

#include "tracking/text/text_layout.h"

#include <random>

#include "tracking/text/text_rig.h"

namespace {

using namespace Tracking;
using namespace Testing;

std::vector<std::wstring> Wrapped(std::wstring_view text, const CTextFont& font, double width) {
    std::vector<std::wstring> lines;
    for (const TextLine& line : WrapLines(SplitParagraphs(text), font, width)) lines.push_back(line.text);
    return lines;
}

// The plain way, which measures after every character.
std::vector<std::wstring> WrappedStepByStep(const std::wstring& text, const CTextFont& font, double width) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::wstring taken = text.substr(start, i - start);
        if (text[i] == L'\r') {
            lines.push_back(taken);
            start = ++i + 1;
        } else if (font.Width(taken + text[i]) > width) {
            const size_t space = taken.rfind(L' ');
            lines.push_back(space == taken.npos ? taken : taken.substr(0, space + 1));
            i = start += lines.back().size();
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST(TextLayout, SearchFindsTheBreaksThatMeasuringEveryCharacterFinds) {
    const wchar_t* pieces[] = {L" ", L" ", L"i", L"ill", L"W", L"word", L"MMMMMMMMMM", L".", L"\r\n"};
    const CTextFont font(RedText());
    std::mt19937 random(1);
    for (const double width : {20, 25, 40, 77, 150, 400}) {
        for (int round = 0; round < 4; ++round) {
            std::wstring text;
            while (text.size() < 120) text += pieces[random() % (std::size(pieces) - round % 2)];
            EXPECT_EQ(Wrapped(text, font, width), WrappedStepByStep(text, font, width)) << "width " << width;
        }
    }
}

TEST(TextLayout, NeverWrapsInsideASurrogatePair) {
    const std::wstring face = L"\U0001F600";
    const CTextFont font(RedText());
    for (double width = 5; width < 80; width += 3) {
        std::wstring joined;
        for (const std::wstring& line : Wrapped(face + face + face + face + face, font, width)) {
            EXPECT_EQ(line.size() % 2, 0u) << "width " << width;
            joined += line;
        }
        EXPECT_EQ(joined.size(), 10u);
    }
}

TEST(TextLayout, AutoSizeBoxFollowsItsText) {
    const CTextFont font(RedText());
    PlainText box(L"a long line\r\nb\r\n", RedText(), {10, 10, -1, -1});
    EXPECT_THAT(BoxOf(box.track), IsBox(10, 10, 10 + font.Width(L"a long line"), 10 + 3 * font.LineHeight()));

    PlainText shrinking(L"ii", RedText(), {10, 10, -1, -1});
    shrinking.BeginEditing();
    shrinking.Key(VK_BACK);
    EXPECT_THAT(BoxOf(shrinking.track), IsBox(10, 10, 10 + MinimumSide(RedText()), 10 + font.LineHeight()));
    shrinking.Key(VK_BACK);
    EXPECT_THAT(BoxOf(shrinking.track), IsBox(10, 10, 30, 30));

    // Turned by a right angle about the middle of its first square, it grows down and to the left.
    RotatableText turned(L"ii", RedText(), {100, 100, -1, -1}, 90);
    EXPECT_THAT(BoxOf(turned.track), IsBox(120 - font.LineHeight(), 100, 120, 100 + font.Width(L"ii")));
}

TEST(TextLayout, FittedBoxKeepsThePointThatItsAlignmentNames) {
    const CTextFont font(RedText());
    const std::pair<int, int> cases[] = {{0x000, 0}, {0x100, FramePoint::kPivot}, {0x220, 3}, {0x300, 0}};
    for (const auto& [fontType, fixedPoint] : cases) {
        SCOPED_TRACE(fontType);
        RotatableText box(L"some words", RedText(20, fontType), {100, 100, 130, 200}, 30, 1,
                          {.fitToText = true});
        const PointXY fixed = box.track.Point(fixedPoint);
        box.BeginEditing();
        box.Key(VK_RETURN);

        const TurnedBox frame = TurnedBoxOf(box.track);
        EXPECT_THAT(box.track.Point(fixedPoint), IsAt(fixed.x, fixed.y));
        EXPECT_NEAR(frame.Degrees(), 30, 1e-6);
        EXPECT_NEAR(frame.box.Width(), font.Width(L"some words"), 1e-6);
        EXPECT_NEAR(frame.box.Height(), 2 * font.LineHeight(), 1e-6);
    }
}

TEST(TextLayout, FittedBoxThatStartsAsAPointGrowsToTheRightAndStaysThere) {
    RotatableText box(L"", RedText(), {100, 100, 100, 100}, 0, 1, {.fitToText = true});
    const CTextFont font(RedText());
    EXPECT_THAT(BoxOf(box.track), IsBox(100, 100, 100 + MinimumSide(RedText()), 100 + font.LineHeight()));
    box.BeginEditing();
    for (const char key : {'W', 'I', 'D', 'E'}) box.Key(key);
    EXPECT_THAT(BoxOf(box.track), IsBox(100, 100, 100 + font.Width(L"wide"), 100 + font.LineHeight()));
}

TEST(TextLayout, BoxThatIsSetToFitLaterFitsOnceItIsMoved) {
    RotatableText box(L"never edited");
    box.track.Options().fitToText = true;
    box.rig.Drag({{100, 100}, {110, 100}});
    const CTextFont font(RedText());
    EXPECT_THAT(BoxOf(box.track), IsBox(60, 50, 60 + font.Width(L"never edited"), 50 + font.LineHeight()));
}

TEST(TextLayout, CaretPositionFollowsAlignmentAndAngle) {
    const CTextFont font(RedText());
    const double margin = 20.0 / 6;
    const double width = font.Width(L"cd");
    const double line = font.LineHeight();
    const struct {
        int fontType;
        double degrees;
        PointXY caret;
    } cases[] = {
        {0x000, 0, {50 + width - margin, 50 + 1.5 * line}},
        {0x110, 0, {200 + width / 2 - margin, 150 + 0.5 * line}},
        {0x220, 0, {350 - margin, 250 - 0.5 * line}},
        {0x220, 90, {100 + 0.5 * line, 300 - margin}},
    };
    for (const auto& [fontType, degrees, caret] : cases) {
        RotatableText box(L"ab\r\ncd", RedText(20, fontType), {50, 50, 350, 250}, degrees, 0.5);
        EXPECT_EQ(box.track.GetCaretX(), 0) << "not laid out yet";
        box.BeginEditing();
        EXPECT_EQ(box.track.GetCaretY(), 0);
        EXPECT_NEAR(box.track.GetCaretX(), caret.x, 1e-6) << fontType;
        EXPECT_NEAR(box.track.GetCaretY(), caret.y, 1e-6) << fontType;
    }
    RotatableText narrow(L"too narrow", RedText(), {50, 50, 69, 250});
    narrow.BeginEditing();
    EXPECT_EQ(narrow.track.GetCaretX(), 0);
}

}  // namespace

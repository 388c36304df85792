/*
 * Times one key press in a long wrapped text against 5,000 GDI+ measurements of a line, one for
 * each character. The limit of 0.2 thus fails a layout that measures a line anew for each
 * character.
 */
#include <string>

#include "platform/gdi_plus.h"
#include "ratio.h"
#include "support/host.h"

namespace Benchmark {

TEST(Text, KeyInALongWrappedText) {
    constexpr int kCharacters = 5000;
    constexpr int kFontSize = 14;
    constexpr int kLineLength = 75;  // about what the box takes
    const wchar_t* words[] = {L"a ",      L"control ", L"shows ",        L"the ",
                              L"frame, ", L"with ",    L"illustrations "};
    std::wstring text;
    // Mixes the words in a fixed order, so each run gets the same text: the first indexes are 0,
    // 1, 4 and 3.
    for (size_t i = 0; text.size() < kCharacters; ++i) text += words[(i * i + i / 3) % std::size(words)];
    text.resize(kCharacters);

    Testing::Host host({600, 500});
    host.ShowBlank();
    host.SetParam(L"EnableDrawText", false);
    host->BeginTrackText(50, 50, 550, 450, Platform::MakeBstr(text).get(),
                         Platform::MakeBstr(L"Tahoma").get(), kFontSize, 0, 0);
    host.DoubleClick({300, 60});
    // Drops the events so far, since typeKey expects exactly one from its own key.
    host.Events().Take();
    const auto typeKey = [&] {
        SendMessageW(host.Window(), WM_KEYDOWN, 'E', 0);
        ASSERT_EQ(host.Events().TakeTrackEvents().size(), 1u);
    };

    const Testing::Canvas canvas(1, 1);
    const Gdiplus::Graphics graphics(canvas.DC());
    const Gdiplus::Font font(L"Tahoma", kFontSize, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    const auto measureForEachCharacter = [&] {
        Gdiplus::RectF bounds;
        for (int i = 0; i < kCharacters; ++i) {
            // The start wraps at 4925, so the 75 characters read end within the text.
            graphics.MeasureString(&text[i % (kCharacters - kLineLength)], kLineLength, &font,
                                   Gdiplus::RectF(), &format, &bounds);
        }
    };
    ExpectRatio("key in 5,000 wrapped characters / 5,000 MeasureString", 0.2, typeKey,
                measureForEachCharacter, 11);
}

}  // namespace Benchmark

#include "rendering/frame_pixels.h"
#include "support/host.h"

namespace Testing {
namespace {

using Platform::ComPtr;
using Platform::Variant;
using testing::FieldsAre;

constexpr Rgb NumberOf(int x, int y) {
    return x << 12 | y;
}

class ViewScheme : public testing::Test {
protected:
    ViewScheme() {
        host.SetParam(L"CustomizeScheme", 1);
        host.Show(MakeFrame({100, 60}, Numbered).Get());
    }

    std::tuple<double, double, double> ControlsView() const {
        double zoom = 0, x = 0, y = 0;
        host->get_viewZoom(&zoom);
        host->get_viewCenterX(&x);
        host->get_viewCenterY(&y);
        return {zoom, x, y};
    }

    std::tuple<double, double, double> ManagersView() const {
        return {host.GetParam(L"Zoom").dblVal, host.GetParam(L"CenterX").dblVal,
                host.GetParam(L"CenterY").dblVal};
    }

    ComPtr<IPixelFrame> ScreenImage() const {
        const Variant answer = host.GetParam(L"GetScreenImage");
        EXPECT_EQ(answer.vt, VT_UNKNOWN);
        return Platform::Query<IPixelFrame>(answer.punkVal);
    }

    Canvas Print() const {
        Canvas canvas(200, 100, 0xFF00FF);
        SendMessageW(host.Window(), WM_PRINT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
        return canvas;
    }

    Host host{{200, 100}};
};

TEST_F(ViewScheme, BothSchemesShowTheSamePicture) {
    host->put_formatBackColor1(RGB(10, 20, 30));
    host->BeginTrackRectangle(20, 20, 70, 50);
    const Canvas composed = host.Screenshot();
    EXPECT_EQ(composed.At(99, 3), NumberOf(99, 3));
    EXPECT_EQ(composed.At(100, 3), 0x0A141Eu);

    // Also when the first redraw after the switch is one that would reuse the other scheme's pixels.
    for (const int scheme : {2, 1, 1, 0}) {
        host.SetParam(L"CustomizeScheme", scheme);
        host->MoveTrack(0, 0);
        EXPECT_TRUE(host.Screenshot() == composed) << scheme;
    }
}

TEST_F(ViewScheme, TheMaskTurnsWithTheImage) {
    host.Show(MakeFrame({100, 60}, Solid(0xFFFFFF)).Get());
    host->put_formatMaskStyle(1);
    const auto mask = Platform::MakeSafeArray(VT_UI1, {1, 100, 60});
    std::fill_n(static_cast<BYTE*>(mask->pvData), 100 * 10, 1);
    SAFEARRAY* maskArray = mask.get();
    host->SetMask(&maskArray);

    for (const int scheme : {1, 0}) {
        host.SetParam(L"CustomizeScheme", scheme);
        SAFEARRAY* array = nullptr;
        VARIANT_BOOL success;
        host->GetScreen(&array, &success);
        const Platform::UniqueSafeArray screen(array);
        const auto at = [&](int x, int y) { return static_cast<Rgb*>(array->pvData)[(99 - y) * 200 + x]; };
        EXPECT_EQ(at(50, 5), 0xFF7F7Fu) << scheme;
        EXPECT_EQ(at(50, 55), 0xFFFFFFu) << scheme;
    }
}

TEST_F(ViewScheme, ATranslucentImageLiesOverTheCheckerBoardUntilThatIsSwitchedOff) {
    host.Show(MakeFrame({100, 60}, [](int, int) { return 0x33FF0000; }).Get());
    EXPECT_EQ(host.Screenshot().At(15, 0), 0xD6A3A3u);
    EXPECT_EQ(host.Screenshot().At(16, 0), 0xFFCCCCu);

    // Only the low byte counts, and an unknown option is no harm.
    host.SetParam(L"SetRenderModes",
                  L"<m><mode ind='1' enable='256'/><mode ind='600' enable='1'/><mode ind='-1'/></m>");
    PumpMessages();
    EXPECT_EQ(host.Screenshot().Count(0x330000), 100 * 60);
}

TEST_F(ViewScheme, RulersAndGridAppearWithTheNextPaint) {
    host.SetParam(L"SetRullers", L"<r top='1'/>");
    host.SetParam(L"SetGridOptions", L"<g visible='1' size='40' forecolor='-65536' backcolor='-65536'/>");
    host.SetParam(L"SetRullers", L"<broken");
    PumpMessages();
    const Canvas shown = host.Screenshot();
    EXPECT_EQ(shown.Count(0x000000, {100, 0, 101, 15}), 15);
    EXPECT_EQ(shown.At(30, 1), 0x000000u);
    EXPECT_EQ(shown.At(31, 1), 0xFFFFFFu);
    EXPECT_EQ(shown.At(80, 30), 0xFF0000u);
    EXPECT_EQ(shown.At(81, 30), NumberOf(81, 30));
}

TEST_F(ViewScheme, AFitLastsThroughResizesUntilTheHostZooms) {
    host.SetParam(L"ZoomToFitOffsetPX", 10);
    host->ZoomToFit();
    EXPECT_THAT(ControlsView(), FieldsAre(1.5, 50, 30));
    host.Resize({60, 100});
    PumpMessages();
    EXPECT_THAT(ControlsView(), FieldsAre(0.5, 50, 30));

    host->ZoomIn();
    host.Resize({200, 100});
    PumpMessages();
    EXPECT_THAT(ManagersView(), FieldsAre(0.75, 50, 30));
    host->put_viewCenterX(7);
    host->ShrinkToFit();
    EXPECT_THAT(ManagersView(), FieldsAre(1, 50, 30));
}

TEST_F(ViewScheme, AHalfPlacementEndsAFit) {
    host.SetParam(L"SetRenderModes", L"<m><mode ind='22' enable='1'/></m>");
    host->ZoomToFit();
    host.SetParam(L"ZoomToWindowHalf", 1);
    host->Refresh();
    EXPECT_EQ(host.Screenshot().At(0, 20), NumberOf(50, 0));
    EXPECT_EQ(host.GetParam(L"PreviewLeft").lVal, 50);
    EXPECT_EQ(host.GetParam(L"PreviewTop").lVal, -20);
}

TEST_F(ViewScheme, TheZoomSettingCentresAnImageThatComesOutSmallerThanTheView) {
    host.SetParam(L"Zoom", 2);
    EXPECT_THAT(ManagersView(), FieldsAre(2, 100, 50));
    host.SetParam(L"Zoom", 1.5);
    EXPECT_THAT(ManagersView(), FieldsAre(1.5, 50, 30));
    EXPECT_THAT(ControlsView(), FieldsAre(1, 100, 50));
}

TEST_F(ViewScheme, SettingsAreConvertedToTheirOwnTypes) {
    Variant seven(7);
    VARIANT byReference{};
    byReference.vt = VT_BYREF | VT_VARIANT;
    byReference.pvarVal = &seven;
    host->SetAddParam(Platform::MakeBstr(L"CenterX").get(), byReference);
    EXPECT_EQ(host.SetParam(L"CenterX", L"left"), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(host.SetParam(L"centerx", 9), S_OK);
    EXPECT_EQ(host.GetParam(L"CenterX").dblVal, 7);

    host.SetParam(L"BackClearColor", static_cast<LONG>(0xFF123456));
    EXPECT_EQ(host.GetParam(L"BackClearColor").vt, VT_UI4);
    EXPECT_EQ(host.GetParam(L"BackClearColor").ulVal, 0xFF123456);
    host.SetParam(L"EnableRullerLeft", true);
    host.SetParam(L"EnableRullerRight", 1);
    host->Refresh();
    EXPECT_EQ(host.Screenshot().At(5, 5), 0xFFFFFFu);
    EXPECT_EQ(host.Screenshot().At(195, 80), 0x123456u);

    host.SetParam(L"CustomizeScheme", 0);
    host.SetParam(L"CenterX", 9);
    EXPECT_EQ(host.GetParam(L"CenterX").vt, VT_EMPTY);
    host.SetParam(L"CustomizeScheme", 1);
    EXPECT_EQ(host.GetParam(L"CenterX").dblVal, 7);
}

TEST_F(ViewScheme, TheFrameStandsStillDuringAnUpdate) {
    host.SetParam(L"BeginUpdate", 0);
    host->SetMediaData(MakeFrame({300, 300}, Solid(0x008000)).Get());
    EXPECT_EQ(host.Screenshot().At(9, 9), NumberOf(9, 9));
    host.SetParam(L"EndUpdate", 0);
    host->Refresh();
    EXPECT_EQ(host.Screenshot().At(9, 9), 0x008000u);
}

TEST_F(ViewScheme, PrintingGivesWhatTheWindowShows) {
    host->put_formatWindowStyle(2);
    host->BeginTrackRectangle(20, 20, 70, 50);
    host->put_AutoRefresh(VARIANT_FALSE);
    EXPECT_TRUE(Print() == host.Screenshot());

    host->put_viewCenterX(110);
    EXPECT_EQ(Print().At(80, 9), NumberOf(90, 9));
    host->SetMediaData(MakeFrame({100, 60}, Solid(0x00FF00)).Get());
    EXPECT_EQ(Print().At(80, 9), 0x00FF00U) << "the next frame of a video";

    host.SetParam(L"CustomizeScheme", 0);
    EXPECT_EQ(Print().Count(0xFF00FF), 200 * 100);
}

TEST_F(ViewScheme, TheScreenImageIsUprightInBothSchemesAndHasNoTracks) {
    host->BeginTrackRectangle(20, 20, 70, 50);
    for (const int scheme : {1, 0}) {
        host.SetParam(L"CustomizeScheme", scheme);
        host->Refresh();
        const auto frame = ScreenImage();
        ASSERT_TRUE(frame);
        EXPECT_EQ(Platform::FormatOf(*frame.Get()).IsBottomUp(), scheme == 0);
        const auto pixels = ImageRendering::PixelViewOf(*frame.Get());
        ASSERT_EQ(pixels.All().size(), 200u * 100);
        EXPECT_EQ(pixels.RowFromTop(20)[20], Numbered(20, 20));
    }
}

TEST_F(ViewScheme, ThereIsNoScreenImageOfASizeThatWasNeverComposed) {
    host.SetParam(L"BeginUpdate", 0);
    host.Resize({20, 10});
    host->Refresh();
    EXPECT_FALSE(ScreenImage());
    host.SetParam(L"EndUpdate", 0);
    host->Refresh();
    EXPECT_TRUE(ScreenImage());

    host->put_formatBackColor1(RGB(0, 0, 255));
    host.SetParam(L"SetImageNULL", 0);
    EXPECT_EQ(host.GetParam(L"ImageWidth").lVal, 0);
    host.Resize({300, 200});
    PumpMessages();
    EXPECT_FALSE(ScreenImage());
    EXPECT_EQ(host.Screenshot().Count(0x0000FF), 300 * 200);
}

}  // namespace
}  // namespace Testing

#include "support/host.h"

using namespace Platform;
using namespace Testing;

namespace {

template <typename T>
T Read(IScenara5* control, HRESULT (STDMETHODCALLTYPE IScenara5::*getter)(T*)) {
    T value{};
    EXPECT_EQ((control->*getter)(&value), S_OK);
    EXPECT_EQ((control->*getter)(nullptr), E_POINTER);
    return value;
}

int Redraws(Host& host) {
    return static_cast<int>(std::ranges::count(host.Events().Take(), DISPID_ChangeBackBuffer, &Event::id));
}

TEST(ViewMembers, WithoutAWindowTheControlKeepsItsDefaultsAndDoesNothing) {
    const auto object = CreateObject<IScenara5>(CLSID_Scenara5);
    IScenara5* control = object.Get();
    EXPECT_EQ(Read(control, &IScenara5::get_viewAspect), -1);
    EXPECT_EQ(Read(control, &IScenara5::get_AutoRefresh), VARIANT_TRUE);
    EXPECT_EQ(Read(control, &IScenara5::get_formatWindowStyle), 2);
    EXPECT_EQ(Read(control, &IScenara5::get_formatMaskStyle), 4);
    EXPECT_EQ(Read(control, &IScenara5::get_formatMaskColor), 0x0000FFU);

    control->SetMediaData(MakeFrame({8, 8}, Numbered).Get());
    EXPECT_EQ(control->ZoomToFit(), S_OK);
    EXPECT_EQ(control->BeginTrackRectangle(1, 1, 5, 5), S_OK);
    EXPECT_EQ(Read(control, &IScenara5::get_viewZoom), 1);
    EXPECT_EQ(Read(control, &IScenara5::get_trackType), 0);
    double x = 1;
    EXPECT_EQ(control->TransformCoordToControl(&x, &x), S_FALSE);

    control->put_formatShowBorder(1);
    EXPECT_EQ(Read(control, &IScenara5::get_formatShowBorder), VARIANT_FALSE) << "only -1 is true";
    for (const auto& [given, stored] : {std::pair{5, 0}, {1, 1}, {-1, -1}}) {
        control->put_InterpolationMode(given);
        EXPECT_EQ(Read(control, &IScenara5::get_InterpolationMode), stored);
    }
}

TEST(ViewMembers, FitsZoomsAndConvertsCoordinates) {
    Host host;
    host.Show(MakeFrame({100, 101}, Numbered).Get());
    host->ShrinkToFit();
    EXPECT_EQ(Read(host.Control(), &IScenara5::get_viewZoom), 1);
    EXPECT_EQ(Read(host.Control(), &IScenara5::get_viewCenterY), 50.5);
    host.Show(MakeFrame({200, 100}, Numbered).Get());
    host->ZoomToFit();

    double x = 0;
    double y = 0;
    host->TransformCoordToControl(&x, &y);
    EXPECT_EQ(std::pair(x, y), std::pair(0.0, 50.0));
    host->ZoomIn();
    host->TransformCoordToBitmap(&(x = 230), &(y = 120));
    EXPECT_EQ(std::pair(x, y), std::pair(110.0, 40.0));
    host->put_viewZoom(0);
    EXPECT_EQ(host->TransformCoordToBitmap(&x, &y), S_FALSE);
    EXPECT_EQ(x, 110);
}

TEST(ViewMembers, OnlyRefreshDrawsWhileAutoRefreshIsOff) {
    Host host;
    host.ShowBlank();
    host->put_AutoRefresh(VARIANT_FALSE);
    host->put_viewZoom(2);
    host->SetMediaData(MakeFrame({400, 300}, Solid(0x123456)).Get());
    host->BeginTrackRectangle(1, 1, 5, 5);
    EXPECT_EQ(Redraws(host), 0);
    host->Refresh();
    EXPECT_EQ(Redraws(host), 1);
    EXPECT_EQ(host.Screenshot().At(200, 150), 0x123456U);
}

TEST(ViewMembers, ATrackDrawnStraightAfterAResizeHasTheImageUnderIt) {
    Host host;
    host.ShowBlank(0x123456);
    host.Resize({300, 200});
    host->BeginTrackRectangle(1, 1, 5, 5);
    EXPECT_EQ(host.Screenshot().At(150, 100), 0x123456U);
}

TEST(Frames, ARefusedFrameChangesNothing) {
    Host host;
    host.Show(MakeFrame({400, 200}, Solid(0x123456), {2, 1}).Get());
    const std::function<void(IPixelFrame&)> damages[] = {
        [](IPixelFrame& frame) { frame.put_Height(5); },
        [](IPixelFrame& frame) { frame.put_Width(-4); },
        [](IPixelFrame& frame) { frame.put_Width(0); },
        [](IPixelFrame& frame) { frame.put_ColorSpace(0x1234); },
        [](IPixelFrame& frame) {
            PutFormat(frame, {PIXELFRAME_CSP_BGRA32, {1 << 16, 1 << 16}});
        },
    };
    for (const auto& damage : damages) {
        const auto frame = MakeFrame({4, 4}, Numbered, {1, 1});
        damage(*frame.Get());
        EXPECT_EQ(host->SetMediaData(frame.Get()), S_OK);
        EXPECT_EQ(Read(host.Control(), &IScenara5::get_viewAspect), 2);
        EXPECT_EQ(host.Screenshot().Count(0x123456), 400 * 200);
    }
}

TEST(Frames, A24BitFrameIsConverted) {
    const auto frame = CreatePixelFrame({PIXELFRAME_CSP_BGR24, {3, 2}});
    const auto bytes = BufferOf(*frame.Get());
    ASSERT_EQ(bytes.size(), 18U);
    for (BYTE value = 0; BYTE & byte : bytes) byte = ++value;

    Host host;
    host.Show(frame.Get());
    EXPECT_EQ(host.Screenshot().At(0, 0), 0x030201U);
    EXPECT_EQ(host.Screenshot().At(2, 1), 0x121110U);
}

TEST(Frames, GetScreenShowsTheMaskUntilAWrongOneClearsIt) {
    Host host({40, 30});
    host.ShowBlank();
    host->put_formatMaskStyle(1);
    const auto pixelAt = [&](int x, int rowFromBottom) {
        SAFEARRAY* array = nullptr;
        VARIANT_BOOL success = VARIANT_FALSE;
        host->GetScreen(&array, &success);
        const UniqueSafeArray screen(array);
        std::array<ULONG, 3> counts{};
        EXPECT_TRUE(success && GetSafeArrayCounts(array, VT_UI1, 1, counts));
        EXPECT_THAT(counts, testing::ElementsAre(4, 40, 30));
        return static_cast<const Rgb*>(array->pvData)[rowFromBottom * 40 + x];
    };
    const auto setLowerHalf = [&](std::initializer_list<ULONG> counts) {
        const UniqueSafeArray mask = MakeSafeArray(VT_UI1, counts);
        std::fill_n(static_cast<BYTE*>(mask->pvData), 40 * 15, 1);
        SAFEARRAY* array = mask.get();
        EXPECT_EQ(host->SetMask(&array), S_OK);
    };

    setLowerHalf({1, 40, 30});
    EXPECT_EQ(pixelAt(20, 5), 0xFF7F7FU);
    EXPECT_EQ(pixelAt(20, 25), 0xFFFFFFU);
    setLowerHalf({40, 30, 1});
    EXPECT_EQ(pixelAt(20, 5), 0xFFFFFFU);
}

}  // namespace

/*
 * Checks what a COM control draws, on screen and when printed, while a picture fills its rectangle
 * tracks or XML text effects run through a transform engine. Each test sets tracks and parameters
 * on one host window, then counts pixels of exact colours in a screenshot or print. Where pixels
 * cannot tell enough, a fake engine logs the calls it gets and can fail a chosen one. Redrawing
 * only the overlay goes through a track, so a test begins one before asking for that.
 */
#include <transform_engine.h>

#include "platform/com/object.h"
#include "support/host.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr Rgb kPaper = 0xE0E0E0;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;
// The whole client area in pixels. A kPaper count below this says exactly how many pixels
// something else covers.
constexpr int kArea = 400 * 300;

// brush-color1 has red in its low byte, the reverse of Rgb. So 255 is kRed here, and 16711680
// (0xFF0000) in the overlay is kBlue.
constexpr wchar_t kRedEffect[] = L"<e font-name='Tahoma' font-size='30' brush-color1='255' token='#'/>";
constexpr wchar_t kBlueOverlay[] =
    L"<o font-name='Tahoma' font-size='20' brush-color1='16711680' rect-left='10' rect-top='220' "
    L"rect-right='150' rect-bottom='260' text='Overlay' shadow-distancex='2'/>";

// Takes the registered engine's place for as long as it lives. It scribbles over the frame whenever it is
// run.
class RecordingEngine : public ITransformEngine, public IClassFactory {
public:
    // Factory and engine are the same object, so every instance the control creates is this one
    // and all calls land in one log.
    RecordingEngine() {
        CoRegisterClassObject(CLSID_TransformEngine, static_cast<IClassFactory*>(this), CLSCTX_INPROC_SERVER,
                              REGCLS_MULTIPLEUSE, &registration_);
    }
    ~RecordingEngine() { CoRevokeClassObject(registration_); }

    std::vector<std::string> calls;
    std::vector<std::wstring> transforms;
    // The entry that is to fail, spelled exactly as it is logged, such as "SetSource -10". It is
    // still added to calls.
    std::string failingCall;
    // The last source handed in, kept referenced so that a test can find out whether the control
    // still holds it too.
    ComPtr<IPixelFrame> frame;

    STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** result) override {
        return Record("Create") ? QueryInterface(id, result) : E_FAIL;
    }
    // Load and Run report failure through the flag while returning S_OK. The other calls report it
    // through the HRESULT, so a caller has to look at both.
    STDMETHODIMP Load(BSTR xml, VARIANT_BOOL* loaded) override {
        transforms.push_back(xml);
        *loaded = Record("Load") ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    STDMETHODIMP SetSource(LONG number, VARIANT source) override {
        frame = Query<IPixelFrame>(source.vt == VT_UNKNOWN ? source.punkVal : nullptr);
        return Record("SetSource " + std::to_string(number)) ? S_OK : E_FAIL;
    }
    STDMETHODIMP Run(VARIANT_BOOL* done) override {
        // Blackens the source before success is decided. A control that passed its own image
        // instead of a copy would show the damage even after a failed Run.
        std::ranges::fill(BufferOf(*frame.Get()), 0);
        *done = Record("Run") ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    // The result is handed over with its reference even when E_FAIL is returned, so the caller has
    // to release it in that case too.
    STDMETHODIMP GetResult(LONG index, VARIANT* result) override {
        *result = Variant(frame.Get()).Detach();
        return Record("GetResult " + std::to_string(index)) ? S_OK : E_FAIL;
    }

    // Both bases derive from IUnknown. A request for it is answered from the IClassFactory side,
    // which settles the ambiguity and gives the same pointer each time, as COM demands.
    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        *result =
            InterfaceOf<ITransformEngine, IClassFactory>(this, id == IID_IUnknown ? IID_IClassFactory : id);
        return *result ? S_OK : E_NOINTERFACE;
    }
    // Fixed counts: the test's std::optional owns the object, so no Release may delete it.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }

private:
    // emplace_back returns the new entry, so the call is logged first and then compared. While
    // failingCall matches nothing, all calls succeed.
    bool Record(const std::string& call) { return calls.emplace_back(call) != failingCall; }

    DWORD registration_ = 0;
};

// The tracks themselves are hidden, so that only the effects show.
class Effects : public testing::Test {
protected:
    Effects() {
        host_.SetParam(L"CustomizeScheme", 1);
        host_.ShowBlank(kPaper);
        host_.SetParam(L"BlockPaint", true);
    }

    // The picture travels as item 2 of a container. Passing the bare frame does not set it, which
    // a later test relies on.
    void SetPicture(IUnknown* frame) {
        const auto container = CreateObject<IPixelFrameContainer>(L"Orbelle5.PixelFrameContainer");
        container->SetItem(2, frame);
        EXPECT_EQ(host_.SetParam(L"SetImageTracking", container.Get()), S_OK);
    }

    // Red above blue.
    void SetTwoTonePicture(LONG colorSpace = PIXELFRAME_CSP_BGRA32) {
        // The halves meet in the middle at any size: squeezed into a track 50 high, the 100 rows
        // give 25 red ones above 25 blue ones.
        SetPicture(
            MakeFrame(
                {8, 100}, [](int, int y) { return 0xFF000000 | (y < 50 ? kRed : kBlue); }, {}, colorSpace)
                .Get());
    }

    // A track must have been drawn before the mouse can find it.
    template <typename Action>
    void WithTracksShown(Action action) {
        host_.SetParam(L"BlockPaint", false);
        host_->Refresh();
        action();
        host_.SetParam(L"BlockPaint", true);
    }

    void EditText(const wchar_t* text, double angle = 0) {
        // The double click lands inside the rectangle just begun and starts editing its text,
        // which is what SetXMLEffect applies to.
        host_->BeginTrackTextRotatable(100, 90, 300, 210, angle, 0, MakeBstr(text).get(),
                                       MakeBstr(L"Tahoma").get(), 30, 0, RGB(0, 128, 0));
        WithTracksShown([&] { host_.DoubleClick({230, 160}); });
    }

    // Without composing the image anew.
    Canvas AfterOverlayRedraw() {
        // A move by nothing leaves the track where it is but makes the control redraw its overlay.
        host_->MoveTrack(0, 0);
        return host_.Screenshot();
    }

    Canvas Printed() const {
        Canvas canvas(400, 300);
        SendMessageW(host_.Window(), WM_PRINT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
        return canvas;
    }

    std::optional<RecordingEngine> engine_;  // outlasts the control
    Host host_;
};

TEST_F(Effects, ThePictureFollowsADragWithoutLagOrTrail) {
    SetTwoTonePicture(PIXELFRAME_CSP_BGRA32 | PIXELFRAME_CSP_BOTTOM_UP);
    host_->BeginTrackRectangle(50, 60, 150, 110);
    EXPECT_EQ(host_.Screenshot().Count(kRed, {50, 60, 150, 85}), 100 * 25);
    EXPECT_EQ(host_.Screenshot().Count(kPaper), kArea - 100 * 50);

    WithTracksShown([&] {
        // The corner is dragged too far and then back, so the rectangle ends as (50, 60) to (250,
        // 160). By then (240, 150) lies in the lower, blue half, and everything from x = 260 on
        // must be paper again although the first move reached x = 350.
        host_.Press({150, 110});
        host_.Move({350, 260});
        host_.Move({250, 160});
        const Canvas screen = host_.Screenshot();
        EXPECT_EQ(screen.At(240, 150), kBlue);
        EXPECT_EQ(screen.Count(kPaper, {260, 0, 400, 300}), 140 * 300);
        host_.Release();
    });

    EXPECT_EQ(Printed().Count(kBlue), 200 * 50);
    host_.SetParam(L"SetImageTracking", Variant());
    EXPECT_EQ(AfterOverlayRedraw().Count(kPaper), kArea);
}

TEST_F(Effects, ThePictureTurnsAndZoomsWithItsRectangle) {
    SetTwoTonePicture();
    host_->put_viewZoom(2);
    // Zoom 2 about the window's middle (200, 150) makes the 100 x 50 rectangle 200 x 100, and the
    // turn by 90 stands it upright: x from 150 to 250, y from 50 to 250. The red top ends up on
    // the right, so the turn is clockwise.
    for (const auto begin :
         {&IScenara5::BeginTrackRectangleRotatable, &IScenara5::BeginTrackRectangleRotatableFixedAspect}) {
        (host_.Control()->*begin)(150, 125, 250, 175, 90, 0);
        const Canvas screen = host_.Screenshot();
        EXPECT_EQ(screen.Count(kBlue, {150, 50, 200, 250}), 50 * 200);
        EXPECT_EQ(screen.Count(kRed, {200, 50, 250, 250}), 50 * 200);
        EXPECT_EQ(screen.Count(kPaper), kArea - 100 * 200);
    }
}

TEST_F(Effects, ThePictureGoesIntoTheManagersFirstRectangleInThisSchemeOnly) {
    SetTwoTonePicture();
    host_->BeginTrackEllipse(200, 200, 300, 280);
    EXPECT_EQ(host_.Screenshot().Count(kPaper), kArea);

    host_.BeginTracks(L"<track name='rectanglefixedsize' Left='20' Top='20' Right='60' Bottom='40'/>");
    // This rectangle would cover 100 x 80 pixels. The expected 40 x 20 are those of the one begun
    // before it.
    host_->BeginTrackRectangle(200, 200, 300, 280);
    EXPECT_EQ(host_.Screenshot().Count(kPaper), kArea - 40 * 20);

    host_.SetParam(L"CustomizeScheme", 0);
    host_->Refresh();
    EXPECT_EQ(AfterOverlayRedraw().Count(kPaper), kArea);
}

TEST_F(Effects, AlphaOnlyEverFallsAndShowsAtTheNextRedraw) {
    const auto frame = MakeFrame({2, 1}, [](int x, int) { return x == 0 ? 0xFF000000 : 0x20123456; });
    const auto pixels = PixelsOf(*frame.Get(), FormatOf(*frame.Get()));
    SetPicture(frame.Get());
    host_->BeginTrackRectangle(50, 60, 150, 110);
    // Each call caps the alpha in the frame's own buffer: 300 leaves 0xFF, 128 lowers it to 0x80
    // and 200 cannot raise it again. The second pixel's 0x20 is below all three and stays.
    for (const int alpha : {300, 128, 200}) host_.SetParam(L"SetImageTrackingAlpha", alpha);
    EXPECT_THAT(std::vector(pixels.begin(), pixels.end()), ElementsAre(0x80000000, 0x20123456));
    // Black at alpha 128 over 0xE0 leaves 224 * 127 / 255, about 112 or 0x70. The first pixel
    // fills the left half of the rectangle, where x = 55 lies.
    EXPECT_EQ(AfterOverlayRedraw().At(55, 80), 0x707070U);

    host_.SetParam(L"SetImageTrackingAlpha", -5);
    EXPECT_EQ(AfterOverlayRedraw().Count(kPaper), kArea);
}

TEST_F(Effects, AFrameThatIsNotWhatItClaimsIsNeitherDrawnNorWritten) {
    host_->BeginTrackRectangle(50, 60, 150, 110);
    const auto frame = MakeFrame({4, 4}, Solid(kRed));
    SetPicture(frame.Get());
    // Changed after the frame was handed over, so a check made only in SetImageTracking would miss
    // that the buffer is too small for 4000 rows.
    frame->put_Height(4000);
    const auto expectIgnored = [&] {
        host_.SetParam(L"SetImageTrackingAlpha", 0);
        EXPECT_EQ(AfterOverlayRedraw().Count(kPaper), kArea);
        // Byte 3 is the alpha of the first BGRA pixel, which the alpha of 0 would have cleared had
        // the frame been written to.
        EXPECT_EQ(BufferOf(*frame.Get())[3], 255);
    };
    expectIgnored();

    frame->put_Height(4);
    // The reverse case: the format is wrong when the frame is handed over and right again by the
    // time it is used.
    frame->put_ColorSpace(PIXELFRAME_CSP_BGR24);
    SetPicture(frame.Get());
    frame->put_ColorSpace(PIXELFRAME_CSP_BGRA32);
    expectIgnored();

    // A good picture comes first, so that the bare frame has something to displace. Were the old
    // one kept, its alpha would be cleared.
    SetPicture(frame.Get());
    host_.SetParam(L"SetImageTracking", frame.Get());  // no container
    expectIgnored();
}

TEST_F(Effects, BothTextsAppearAndLeaveTheImageClean) {
    host_.SetParam(L"SetXMLEffect", kRedEffect);
    host_.SetParam(L"SetTextXmlEffect", kBlueOverlay);
    EditText(L"Effect", 20);
    const Canvas screen = AfterOverlayRedraw();
    screen.Save(L"text_effects");
    EXPECT_GT(screen.Count(kRed, {100, 50, 220, 130}), 50);
    EXPECT_GT(screen.Count(kBlue, {10, 220, 150, 260}), 20);
    EXPECT_TRUE(AfterOverlayRedraw() == screen) << "nothing builds up";
    EXPECT_EQ(Printed().Count(kPaper), kArea);

    // Input that cannot serve as an effect is ignored and the last good one stays, which the
    // unchanged screen proves here and in the loop below.
    host_.SetParam(L"SetTextXmlEffect", L"<broken");
    EXPECT_TRUE(AfterOverlayRedraw() == screen);
    for (const wchar_t* name : {L"SetXMLEffect", L"SetTextXmlEffect"}) {
        host_.SetParam(name, L"<?xml version='1.0'?><e font-size='9'/>");
        EXPECT_TRUE(AfterOverlayRedraw() == screen) << name;
    }
    host_.SetParam(L"SetTextXmlEffect", L"");
    host_.SetParam(L"SetXMLEffect", L"0");
    EXPECT_EQ(AfterOverlayRedraw().Count(kPaper), kArea);

    // 0x008000 is the colour EditText gives the text, so finding it would mean that the track drew
    // the letters as well as the effect.
    WithTracksShown([&] { EXPECT_EQ(host_.Screenshot().Count(0x008000), 0) << "the track draws no glyphs"; });
}

TEST_F(Effects, TheEngineIsToldOfTheEditedTextAndTheOverlayInWindowTerms) {
    engine_.emplace();
    const std::wstring text = L"\"Tom\" & 'Jerry' <3";
    host_.SetParam(L"SetXMLEffect", kRedEffect);
    EditText(text.c_str());
    host_->put_viewZoom(0.5);
    host_.SetParam(L"SetText", L"A & B");
    host_.SetParam(L"SetTextXmlEffect", kBlueOverlay);
    // Leaves only the transforms that the next zoom causes.
    engine_->transforms.clear();
    host_->put_viewZoom(1.5);

    ASSERT_EQ(engine_->transforms.size(), 2U);
    // At zoom 1.5 about (200, 150) the left edge moves from 100 to 50, which is 0.125 of the 400
    // wide window, and the top from 90 to 60, which is 0.2 of 300. The effect's token encloses the
    // escaped text.
    EXPECT_THAT(engine_->transforms[0],
                testing::StartsWith(L"<transforms><Brushwerk-DrawAnimatedText  rect-left='0.125000' "
                                    L"rect-top='0.200000' rect-right='0.875000' rect-bottom='0.800000' "
                                    L"text='#&quot;Tom&quot; &amp; &apos;Jerry&apos; &lt;3#' "
                                    L"font-angle='360.000000' sourceid='10' metric='3' "));
    // The overlay is given in pixels: left 10 becomes 200 - 190 * 1.5 = -85, and font size 20
    // becomes 30. The shadow distance of 2 comes out as 1, which matches the zoom of 0.5 in force
    // when the overlay was set. SetText wins over the effect's own text although it came earlier.
    EXPECT_THAT(engine_->transforms[1],
                testing::AllOf(testing::HasSubstr(L"  rect-left='-85.000000' rect-top='255.000000' "
                                                  L"rect-right='125.000000' rect-bottom='315.000000' "
                                                  L"font-size='30.000000' sourceid='10' metric='0' "),
                               testing::HasSubstr(L" shadow-distancex='1.000000' "),
                               testing::HasSubstr(L" text='A &amp; B'  >")));
    // calls has not been cleared since the start, so two engines served all the redraws of this
    // test.
    EXPECT_EQ(std::ranges::count(engine_->calls, "Create"), 2);

    SendMessageW(host_.Window(), WM_KEYDOWN, VK_ESCAPE, 0);
    engine_->transforms.clear();
    host_->Refresh();
    EXPECT_EQ(engine_->transforms.size(), 1U) << "the effect ends with the editing";
}

TEST_F(Effects, AMissingOrFailingEngineLeavesNothingBehind) {
    engine_.emplace();
    host_->BeginTrackPoint(5, 5);
    const std::vector<std::string> all{"Create", "Load", "SetSource -10", "Run", "GetResult 0"};
    for (auto failing = all.begin(); failing != all.end(); ++failing) {
        engine_->failingCall = *failing;
        engine_->calls.clear();
        host_.SetParam(L"SetTextXmlEffect", kBlueOverlay);
        EXPECT_EQ(host_->Refresh(), S_OK);
        // An engine once created is kept, even if its Load failed. Rounds 0 and 1 therefore log
        // from Create on, and later ones from Load on: round 2 gives Load and "SetSource -10". The
        // log stops at the failing call.
        const bool created = failing - all.begin() > 1;
        EXPECT_EQ(engine_->calls, std::vector(all.begin() + created, failing + 1));

        host_.SetParam(L"SetTextXmlEffect", L"");
        EXPECT_EQ(AfterOverlayRedraw().Count(kPaper), kArea) << *failing;
    }

    host_.Resize({200, 100});
    host_->Refresh();
    // Reset returns the count that remains, so 0 means the control has let go of the frame,
    // including the reference that came with the failed GetResult.
    EXPECT_EQ(engine_->frame.Reset(), 0UL) << "every result has been released";
}

}  // namespace

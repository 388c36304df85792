#include "platform/ole/ole_control.h"

#include <olectl.h>

#include "support/container.h"
#include "support/host.h"

using namespace Platform;
using namespace Testing;

namespace {

class OleControl : public testing::Test {
protected:
    ~OleControl() override {
        As<IOleObject>()->Close(OLECLOSE_NOSAVE);
        control.Reset();
        EXPECT_EQ(CallExport(L"scenara5.dll", "DllCanUnloadNow"), S_OK);
    }

    template <typename Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(control.Get());
    }

    static std::pair<LONG, LONG> ExtentOf(IUnknown* object) {
        SIZEL extent{};
        Query<IOleObject>(object)->GetExtent(DVASPECT_CONTENT, &extent);
        return {extent.cx, extent.cy};
    }

    ComPtr<ComObject<Site>> site = ComObject<Site>::Create();
    ComPtr<IScenara5> control = CreateObject<IScenara5>(CLSID_Scenara5);
};

TEST_F(OleControl, ActivatesMovesClosesAndActivatesAgain) {
    EXPECT_EQ(CallExport(L"scenara5.dll", "DllCanUnloadNow"), S_FALSE);
    EXPECT_HRESULT_FAILED(As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr))
        << "no site";
    DWORD cookie = 0;
    As<IOleObject>()->Advise(site.Get(), &cookie);

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Activate(control.Get(), *site.Get(), OLEIVERB_UIACTIVATE), S_OK);
        HWND window = WindowOf(control.Get());
        EXPECT_EQ(GetParent(window), site->Parent());
        EXPECT_EQ(GetFocus(), window);

        const RECT position{5, 6, 105, 86};
        const RECT clip{0, 0, 55, 300};
        As<IOleInPlaceObject>()->SetObjectRects(&position, &clip);
        RECT actual;
        GetClientRect(window, &actual);
        EXPECT_EQ(actual.right, 100);
        GetWindowRgnBox(window, &actual);
        EXPECT_EQ(actual.right, 50);

        As<IOleObject>()->Close(OLECLOSE_SAVEIFDIRTY);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(site->Take(), (Site::Calls{"in place", "ui", "ui off", "in place off", "closed"}));
    }
}

TEST_F(OleControl, EachUiActivationTakesTheFocus) {
    Activate(control.Get(), *site.Get(), OLEIVERB_UIACTIVATE);
    SetFocus(site->Parent());
    Activate(control.Get(), *site.Get(), OLEIVERB_UIACTIVATE);
    EXPECT_EQ(GetFocus(), WindowOf(control.Get()));
    EXPECT_EQ(site->Take(), (Site::Calls{"in place", "ui"}));
}

TEST_F(OleControl, OutlivesItsParentWindow) {
    Activate(control.Get(), *site.Get());
    DestroyWindow(site->Parent());
    EXPECT_EQ(WindowOf(control.Get()), nullptr);
    EXPECT_EQ(control->Refresh(), S_OK);
}

// A control with a member whose clean-up reaches the window, as releasing a host's object can.
class NoisyControl : public Platform::OleControl {
public:
    NoisyControl() : OleControl(CLSID_Scenara5, DIID__Scenara5Events) {}
    ~NoisyControl() { SendMessageW(Window(), WM_USER, 0, 0); }

private:
    std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM, LPARAM) override {
        EXPECT_NE(message, UINT{WM_USER});
        return std::nullopt;
    }
    void DrawPicture(HDC, const RECT&) override {}
};

TEST_F(OleControl, ReleasedWithoutCloseItHearsNothingMoreAndTakesItsWindowAlong) {
    auto noisy = ComObject<NoisyControl>::CreateInner(nullptr);
    ASSERT_EQ(Activate(noisy.Get(), *site.Get()), S_OK);
    HWND window = WindowOf(noisy.Get());
    noisy.Reset();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(OleControl, LeavesTheWindowsUserDataToTheHost) {
    Activate(control.Get(), *site.Get());
    SetWindowLongPtrW(WindowOf(control.Get()), GWLP_USERDATA, 1);
    EXPECT_EQ(SendMessageW(WindowOf(control.Get()), WM_PAINT, 0, 0), 1);
}

TEST_F(OleControl, QuickActivationConnectsSiteAndSinks) {
    const auto events = EventRecorder::Create();
    QACONTAINER offer{};
    offer.cbSize = sizeof offer;
    offer.pClientSite = site.Get();
    offer.pUnkEventSink = events.Get();
    QACONTROL answer{};
    answer.cbSize = sizeof answer;
    ASSERT_EQ(As<IQuickActivate>()->QuickActivate(&offer, &answer), S_OK);
    EXPECT_EQ(answer.dwMiscStatus, 131473U);
    EXPECT_NE(answer.dwEventCookie, 0U);

    ASSERT_EQ(As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
    control->Refresh();
    EXPECT_THAT(events->Take(), testing::Contains(testing::Field(&Event::id, DISPID_ChangeBackBuffer)));
}

TEST_F(OleControl, ExtentTravelsThroughStreamAndStorage) {
    As<IViewObject>()->SetAdvise(DVASPECT_CONTENT, 0, site.Get());
    SIZEL extent{1234, 5678};
    As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    EXPECT_EQ(site->Take(), Site::Calls{"view"});
    EXPECT_EQ(As<IPersistStreamInit>()->IsDirty(), S_OK);

    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    ASSERT_EQ(As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
    EXPECT_EQ(As<IPersistStreamInit>()->IsDirty(), S_FALSE);
    const auto fromStream = CreateObject<IPersistStreamInit>(CLSID_Scenara5);
    stream->Seek({{4, 0}}, STREAM_SEEK_SET, nullptr);
    EXPECT_HRESULT_FAILED(fromStream->Load(stream.Get())) << "cut short";
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(fromStream->Load(stream.Get()), S_OK);
    EXPECT_EQ(ExtentOf(fromStream.Get()), std::pair(1234L, 5678L));

    ComPtr<IStorage> storage;
    StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                     &storage);
    ASSERT_EQ(OleSave(As<IPersistStorage>().Get(), storage.Get(), FALSE), S_OK);
    const auto fromStorage = CreateObject<IPersistStorage>(CLSID_Scenara5);
    EXPECT_EQ(fromStorage->Load(storage.Get()), S_OK);
    EXPECT_EQ(ExtentOf(fromStorage.Get()), std::pair(1234L, 5678L));
}

TEST_F(OleControl, DrawsAndGivesAMetafileWithoutAWindow) {
    control->put_formatBackColor1(RGB(0, 0, 255));
    control->SetMediaData(MakeFrame({10, 10}, Solid(0xFF0000)).Get());

    const Canvas drawn(60, 60);
    const RECT bounds{10, 10, 50, 50};
    ASSERT_EQ(OleDraw(control.Get(), DVASPECT_CONTENT, drawn.DC(), &bounds), S_OK);
    EXPECT_EQ(drawn.Count(0xFF0000, {30, 30, 40, 40}), 100);
    EXPECT_EQ(drawn.At(20, 20), 0x0000FFU);
    EXPECT_EQ(drawn.At(9, 9), 0xFFFFFFU);

    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM medium;
    ASSERT_EQ(As<IDataObject>()->GetData(&format, &medium), S_OK);
    const Canvas played(200, 200);
    PlayMetaFile(played.DC(), static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict))->hMF);
    GlobalUnlock(medium.hMetaFilePict);
    ReleaseStgMedium(&medium);
    EXPECT_EQ(played.Count(0xFF0000), 100);
}

TEST_F(OleControl, AThumbnailKeepsItsBrightnessAndTheHostItsStretchMode) {
    Host host({200, 200});
    host.Show(
        MakeFrame({200, 200}, [](int x, int y) { return (x + y) % 2 ? 0xFF7F7F7F : 0xFF808080; }).Get());
    for (const RECT bounds : {RECT{0, 0, 40, 40}, {40, 40, 0, 0}}) {
        const Canvas thumbnail(40, 40);
        ASSERT_EQ(OleDraw(host.Control(), DVASPECT_CONTENT, thumbnail.DC(), &bounds), S_OK);
        EXPECT_THAT(thumbnail.At(20, 20), testing::AnyOf(0x7F7F7FU, 0x808080U));
        EXPECT_EQ(GetStretchBltMode(thumbnail.DC()), BLACKONWHITE);
    }
}

TEST_F(OleControl, ConnectionPointsEnumerateAndRefuseStrangers) {
    ComPtr<IEnumConnectionPoints> points;
    As<IConnectionPointContainer>()->EnumConnectionPoints(&points);
    std::vector<ComPtr<IConnectionPoint>> found;
    for (ComPtr<IConnectionPoint> point; points->Next(1, &point, nullptr) == S_OK;) found.push_back(point);
    ASSERT_EQ(found.size(), 2U);

    IID announced;
    IID actual;
    As<IProvideClassInfo2>()->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &announced);
    found[1]->GetConnectionInterface(&actual);
    EXPECT_EQ(announced, actual);

    const auto sink = EventRecorder::Create();
    DWORD cookie = 0;
    EXPECT_EQ(found[0]->Advise(sink.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
    ASSERT_EQ(found[1]->Advise(sink.Get(), &cookie), S_OK);
    ComPtr<IEnumConnections> connections;
    found[1]->EnumConnections(&connections);
    EXPECT_EQ(found[1]->Unadvise(cookie), S_OK);
    EXPECT_EQ(found[1]->Unadvise(cookie), CONNECT_E_NOCONNECTION);

    CONNECTDATA snapshot[2];
    ULONG count = 0;
    EXPECT_EQ(connections->Next(2, snapshot, &count), S_FALSE);
    ASSERT_EQ(count, 1U);
    EXPECT_EQ(snapshot[0].dwCookie, cookie);
    snapshot[0].pUnk->Release();
}

TEST_F(OleControl, HasOneIdentityWhichAnAggregatorReplaces) {
    IUnknown* outer = static_cast<IOleClientSite*>(site.Get());
    ComPtr<IUnknown> inner;
    EXPECT_EQ(CoCreateInstance(CLSID_Scenara5, outer, CLSCTX_ALL, IID_IDispatch, &inner),
              CLASS_E_NOAGGREGATION);
    ASSERT_EQ(CoCreateInstance(CLSID_Scenara5, outer, CLSCTX_ALL, IID_IUnknown, &inner), S_OK);

    for (const IID& id : {IID_IScenara5,
                          IID_IDispatch,
                          IID_IOleObject,
                          IID_IOleControl,
                          IID_IOleWindow,
                          IID_IOleInPlaceObject,
                          IID_IOleInPlaceObjectWindowless,
                          IID_IOleInPlaceActiveObject,
                          IID_IViewObject,
                          IID_IViewObject2,
                          IID_IViewObjectEx,
                          IID_IDataObject,
                          IID_IPersist,
                          IID_IPersistStreamInit,
                          IID_IPersistStorage,
                          IID_ISpecifyPropertyPages,
                          IID_IQuickActivate,
                          IID_IProvideClassInfo,
                          IID_IProvideClassInfo2,
                          IID_IConnectionPointContainer,
                          IID_ISupportErrorInfo}) {
        ComPtr<IUnknown> face;
        ASSERT_EQ(control->QueryInterface(id, &face), S_OK) << std::hex << id.Data1;
        EXPECT_EQ(Query<IUnknown>(face.Get()).Get(), As<IUnknown>().Get());
        ASSERT_EQ(inner->QueryInterface(id, &face), S_OK);
        EXPECT_EQ(Query<IUnknown>(face.Get()).Get(), Query<IUnknown>(outer).Get());
    }
}

}  // namespace

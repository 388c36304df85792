#include <clocale>

#include "platform/scope_exit.h"
#include "support/host.h"

using namespace Testing;
using Platform::MakeBstr;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kGrab = 17001, kDrop = 17002, kMove = 17004;
const Event kSetBegun{DISPID_TrackChange, {0, 101010001}};
const Event kSetEnded{DISPID_TrackChange, {0, 101010002}};

const std::wstring kLower =
    LR"(<track name="rectangle" Left="20.000000" Top="20.500000" Right="120.000000" Bottom="120.000000" />)";
const std::wstring kUpper =
    LR"(<track name="rectangle" Left="80.000000" Top="80.000000" Right="200.000000" Bottom="200.000000" />)";

std::wstring SetOf(const std::wstring& elements) {
    return L"<trackcompound><set>" + elements + L"</set></trackcompound>";
}

Event Change(int track, int operation) {
    return {DISPID_TrackChange, {1.0 * track, 1.0 * operation}};
}

class TrackSet : public testing::Test {
protected:
    TrackSet() { host.ShowBlank(); }

    void Load(const std::wstring& text) {
        ASSERT_EQ(host->put_Serialize(MakeBstr(text).get()), S_OK);
        ASSERT_EQ(Events(), EventList{kSetBegun});
    }

    EventList Events() { return host.Events().TakeTrackEvents(); }

    Host host;
};

TEST_F(TrackSet, IsReadAndWrittenInHostUnitsWhateverTheLocale) {
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    const Platform::ScopeExit restore([] { std::setlocale(LC_ALL, "C"); });
    // Host y is twice image y.
    host.Show(MakeFrame({400, 400}, Solid(0xFFFFFF), {2, 1}).Get());

    EXPECT_EQ(host.Serialize(), L"");
    Load(SetOf(kLower + kUpper));
    EXPECT_EQ(host.Serialize(), SetOf(kLower + kUpper));
    EXPECT_EQ(host.Screenshot().At(120, 60), 0U) << "a handle";

    Load(SetOf(kLower));
    EXPECT_EQ(host.Serialize(), kLower);
    host->MoveTrack(1, 1);
    EXPECT_THAT(host.Serialize(), HasSubstr(LR"(Left="21.000000" Top="22.500000")"));
}

TEST_F(TrackSet, ADragIsReportedUnderTheIndexOfTheTopmostTrack) {
    Load(SetOf(kLower + kUpper));
    host.Drag({{100, 100}, {150, 110}});
    EXPECT_EQ(Events(), (EventList{Change(1, kGrab), Change(1, kMove), Change(1, kDrop)}));
    EXPECT_THAT(host.Serialize(), testing::AllOf(HasSubstr(kLower), HasSubstr(L"Left=\"130.1")));

    host.Click({100, 100});
    EXPECT_EQ(Events(), (EventList{Change(0, kGrab), Change(0, kDrop)}));

    host->EndTrack();
    EXPECT_EQ(Events(), EventList{kSetEnded});
    EXPECT_EQ(host.Screenshot().Count(0), 0);
}

TEST_F(TrackSet, ARotatableFixedAspectRectangleAlsoRaisesItsOwnEvent) {
    Load(SetOf(kUpper +
               L"<track name='rectanglerotatablefixedaspect' left='20' top='50' right='60' bottom='70'/>"));
    host.Click({60, 70});
    const DISPID own = DISPID_TrackRectangleRotatableFixedAspect;
    EXPECT_EQ(Events(), (EventList{Change(1, kGrab),
                                   {own, {0, 20, 50, 60, 70, 360}},
                                   Change(1, kDrop),
                                   {own, {2, 20, 50, 60, 70, 360}}}));
}

TEST_F(TrackSet, ACurrentTrackHidesTheSetButReportsAsItsFirstTrack) {
    Load(kUpper);
    host->BeginTrackRectangle(20, 20.5, 120, 120);
    EXPECT_EQ(host.Serialize(), kLower);
    host.Click({150, 150});
    host.Click({50, 50});
    EXPECT_EQ(Events(), (EventList{Change(0, kGrab), Change(0, kDrop)}));

    host->EndTrack();
    EXPECT_EQ(host.Serialize(), kUpper);
}

TEST_F(TrackSet, ATextWithoutATrackEndsEverythingQuietly) {
    for (const wchar_t* text : {L"<track name='rectangle'", L"<track name='square'/>", {}}) {
        Load(kUpper);
        host->BeginTrackRectangle(1, 2, 3, 4);
        EXPECT_EQ(host->BeginTracks(Platform::UniqueBstr(SysAllocString(text)).get()), S_FALSE);
        EXPECT_THAT(Events(), IsEmpty());
        EXPECT_EQ(host.Serialize(), L"");
    }
}

TEST_F(TrackSet, AHandlerMayReplaceOrEndTheSetAtAnyStepOfADrag) {
    for (const int step : {kGrab, kMove, kDrop}) {
        for (const std::wstring& next : {kLower, std::wstring()}) {
            Load(SetOf(kLower + kUpper));
            host.Events().handler = [&](const Event& event) {
                if (event == Change(1, step)) next.empty() ? host->EndTrack() : host.BeginTracks(next);
            };
            host.Drag({{100, 100}, {150, 110}, {160, 120}});
            EXPECT_EQ(Events().back(), next.empty() ? kSetEnded : kSetBegun);
            EXPECT_EQ(host.Serialize(), next);
        }
    }
}

TEST_F(TrackSet, SettingsShowAtTheNextRedrawAndSurviveBeingSetBack) {
    const auto handlesIn = [](COLORREF color) {
        return L"<painter><points><pen color1='0' color2='" + std::to_wstring(color) +
               L"'/></points></painter>";
    };
    Load(SetOf(kLower + kUpper));
    const std::wstring text = L"<settings><painters>" + handlesIn(RGB(255, 0, 0)) +
                              handlesIn(RGB(0, 0, 255)) + L"</painters></settings>";
    EXPECT_EQ(host->put_Settings(MakeBstr(text).get()), S_OK);
    EXPECT_EQ(host.Screenshot().Count(0xFF0000), 0);

    BSTR written = nullptr;
    ASSERT_EQ(host->get_Settings(&written), S_OK);
    EXPECT_EQ(host->put_Settings(nullptr), S_OK);
    host->put_Settings(Platform::UniqueBstr(written).get());
    host->Refresh();
    const Canvas screen = host.Screenshot();
    EXPECT_EQ(screen.At(119, 119), 0xFF0000U);
    EXPECT_EQ(screen.At(199, 199), 0x0000FFU);

    EXPECT_EQ(host->get_Settings(nullptr), E_POINTER);
    EXPECT_EQ(host->get_Serialize(nullptr), E_POINTER);
}

}  // namespace

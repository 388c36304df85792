/*
 * Calls back into the control from its own event handlers, where its state is half way through a
 * change. Handlers end or begin tracks, move the mouse, ask for redraws, draw on the device
 * context they are given, or close and release the control. Each test then checks which events
 * came, in what order, and what is left on the screen. The first number of a track event tells the
 * phase: 0 for the press, 2 for the drop and 3 for the end of the track.
 */
#include "support/container.h"
#include "support/host.h"

using namespace Platform;
using namespace Testing;

namespace {

bool IsRectangleEvent(const Event& event, int type) {
    return event.id == DISPID_TrackRectangle && event.numbers[0] == type;
}

TEST(EventHandlers, MayEndTheTrackThatIsReporting) {
    Host host;
    host.ShowBlank();
    host->BeginTrackRectangle(50, 50, 150, 100);
    // The event with 3 is raised from inside the one with 0, and the handler calls EndTrack once
    // more from there. That innermost call must find no track and report nothing, or the list
    // would grow.
    host.Events().handler = [&](const Event& event) {
        if (event.id == DISPID_TrackRectangle) host->EndTrack();
    };
    host.Drag({{150, 100}, {200, 200}});
    EXPECT_EQ(host.Events().TakeTrackEvents(), (EventList{{DISPID_TrackRectangle, {0, 50, 50, 150, 100}},
                                                          {DISPID_TrackRectangle, {3, 50, 50, 150, 100}}}));
    EXPECT_EQ(host.Screenshot().Count(0), 0);
}

TEST(EventHandlers, ATrackBegunInTheLastEventSurvives) {
    Host host;
    host.ShowBlank();
    host->BeginTrackRectangle(1, 2, 3, 4);
    // The new track is made while EndTrack is still running, so EndTrack must not clear the
    // current track after it has raised the event.
    host.Events().handler = [&](const Event& event) {
        if (IsRectangleEvent(event, 3)) host->BeginTrackRectangle(5, 6, 7, 8);
    };
    host->EndTrack();
    // With the handler still in place, the second EndTrack would begin yet another track.
    host.Events().handler = nullptr;
    host->EndTrack();
    EXPECT_EQ(host.Events().TakeTrackEvents(), (EventList{{DISPID_TrackRectangle, {3, 1, 2, 3, 4}},
                                                          {DISPID_TrackRectangle, {3, 5, 6, 7, 8}}}));
}

TEST(EventHandlers, ADialogInTheDropEventDoesNotProlongTheDrag) {
    Host host;
    host.ShowBlank();
    host->BeginTrackRectangle(50, 50, 150, 100);
    host.Events().handler = [&](const Event& event) {
        // The move stands for what a dialog's message loop would let through. If the drag were
        // still on, it would add an event with 1 to those with 0 and 2.
        if (IsRectangleEvent(event, 2)) host.Move({300, 250});
    };
    host.Click({150, 100});
    EXPECT_THAT(host.Events().TakeTrackEvents(), testing::SizeIs(2));
}

TEST(EventHandlers, ARedrawInsideChangeBackBufferComesAfterwards) {
    Host host;
    host.ShowBlank();
    // Without automatic refresh, the redraws counted are those that the test asks for.
    host->put_AutoRefresh(VARIANT_FALSE);
    int redraws = 0;
    host.Events().handler = [&](const Event& event) {
        // The count goes up for back buffer events alone, since || stops at the first true
        // operand. From the second redraw on the handler does nothing, or redraws would never
        // cease.
        if (event.id != DISPID_ChangeBackBuffer || ++redraws > 1) return;
        host->SetMediaData(MakeFrame({500, 400}, Solid(0x00FF00)).Get());
        host->Refresh();
        host.Resize({300, 200});
        PumpMessages();
        EXPECT_EQ(redraws, 1);
    };
    host->Refresh();
    PumpMessages();
    // The new frame, the refresh and the new size are together served by one later redraw.
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(host.Screenshot().At(250, 150), 0x00FF00U);
}

TEST(EventHandlers, TheHostDrawsOnAPlainDeviceContextUnderTheWindowFrame) {
    Host host;
    host.ShowBlank();
    host->put_formatWindowStyle(2);
    host.Events().handler = [&](const Event& event) {
        auto* dc = static_cast<HDC>(LongToHandle(static_cast<LONG>(event.numbers[0])));
        EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
        // Of the two pixels, the one at x 0 ends up under the window frame and the one at x 2
        // stays visible, so one red pixel is counted.
        for (const int x : {0, 2}) SetPixel(dc, x, 5, RGB(255, 0, 0));
    };
    host->BeginTrackRectangle(50, 50, 150, 100);
    EXPECT_EQ(host.Screenshot().At(2, 5), 0xFF0000U);
    EXPECT_EQ(host.Screenshot().Count(0xFF0000), 1);
}

TEST(EventHandlers, MayCloseDisconnectAndReleaseTheControlInAnyEvent) {
    for (const DISPID fatal : {DISPID_MouseDown, DISPID_TrackRectangle, DISPID_ChangeBackBuffer}) {
        for (const bool closes : {true, false}) {
            const auto site = ComObject<Site>::Create();
            auto control = CreateObject<IScenara5>(CLSID_Scenara5);
            Activate(control.Get(), *site.Get());
            HWND window = WindowOf(control.Get());
            control->SetMediaData(MakeFrame({200, 150}, Numbered).Get());
            control->BeginTrackRectangle(-50, -50, 50, 50);

            const auto first = EventRecorder::ConnectedTo(control.Get());
            const auto second = EventRecorder::ConnectedTo(control.Get());
            // The handler acts once, as `control` is empty from then on. The second recorder is
            // emptied after it disconnects, so whatever it holds later came too late. When
            // `closes` is false, giving up the reference alone has to destroy the window.
            first->handler = [&](const Event& event) {
                if (event.id != fatal || !control) return;
                second->Disconnect();
                second->Take();
                if (closes) Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE);
                control.Reset();
            };
            SendMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(100, 75));

            EXPECT_THAT(second->Take(), testing::IsEmpty());
            EXPECT_FALSE(IsWindow(window));
            // S_OK means that the library counts no living object, so nothing leaked on the way
            // out.
            EXPECT_EQ(CallExport(L"scenara5.dll", "DllCanUnloadNow"), S_OK);
        }
    }
}

}  // namespace

/*
 * Drives the control through a host window and compares what comes out: the pixels of a
 * screenshot, the recorded events and the current cursor. A test shows a frame, begins a track if
 * it needs one, sends input and then takes the events. Taking also empties the record, which is
 * why some tests take once just before the input that matters. Input is given in window pixels,
 * but positions in events are in host units.
 */
#include "support/host.h"
#include "support/keys.h"

using namespace Testing;

namespace {

// Leaves out redraws, and the move without a button that the system may add when the capture ends.
EventList WithoutNoise(EventList events) {
    // A turn of the wheel also arrives as a mouse move, but its first number is 522 and not 0, so
    // it stays in the list.
    std::erase_if(events, [](const Event& event) {
        return event.id == DISPID_ChangeBackBuffer || (event.id == DISPID_MouseMove && event.numbers[0] == 0);
    });
    return events;
}

// The expected colour depends on x and y, so a flipped or shifted row fails at its first pixel.
// The mask drops the top byte before the comparison.
TEST(MainRoad, AFrameAppearsPixelForPixelInEitherRowOrder) {
    for (const LONG colorSpace : {PIXELFRAME_CSP_BGRA32, PIXELFRAME_CSP_BGRA32 | PIXELFRAME_CSP_BOTTOM_UP}) {
        Host host({101, 75});
        host.Show(MakeFrame({101, 75}, Numbered, {}, colorSpace).Get());
        const Canvas screen = host.Screenshot();
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 101; ++x)
                ASSERT_EQ(screen.At(x, y), Numbered(x, y) & 0xFFFFFF) << x << ", " << y;
        }
    }
}

TEST(MainRoad, ACornerDragIsReportedInHostUnits) {
    Host host;
    // 400 x 400 at 2:1 is shown as 400 x 200, so host y is twice image y.
    host.Show(MakeFrame({400, 400}, Solid(0x88AACC), {2, 1}).Get());
    // The corner at (150, 200) in host units lies at window (150, 100). Going there first and
    // dropping the events makes the press the first thing recorded.
    host->BeginTrackRectangle(50, 100, 150, 200);
    host.Move({150, 100});
    host.Events().Take();

    host.Drag({{150, 100}, {220, 160}});

    const auto from = host.ImageAt({150, 100});
    const auto to = host.ImageAt({220, 160});
    EXPECT_EQ(WithoutNoise(host.Events().Take()), (EventList{
                                                      {DISPID_MouseDown, {1, 0, from.x, 2 * from.y}},
                                                      {DISPID_TrackRectangle, {0, 50, 100, 150, 200}},
                                                      {DISPID_MouseMove, {1, 0, to.x, 2 * to.y}},
                                                      {DISPID_TrackRectangle, {1, 50, 100, to.x, 2 * to.y}},
                                                      {DISPID_MouseUp, {1, 0, to.x, 2 * to.y}},
                                                      {DISPID_TrackRectangle, {2, 50, 100, to.x, 2 * to.y}},
                                                  }));
    const Canvas screen = host.Screenshot();
    // A handle inverts the picture below it: 0x88AACC ^ 0xFFFFFF is 0x775533. Both pixels tested
    // lie one to the right of and one below the corner in question.
    EXPECT_EQ(screen.At(221, 161), 0x88AACCU ^ 0xFFFFFF) << "the handle is at its new place";
    EXPECT_EQ(screen.At(151, 101), 0x88AACCU) << "and has left the old one";
    screen.Save(L"rectangle");
}

TEST(MainRoad, MouseEventsCarryButtonKeysAndAClampedPosition) {
    Host host({100, 100});
    host.ShowBlank();
    host.Move({50, 50});
    host.Events().Take();
    {
        // Shift has to be up again before the double click below, which expects 0 as its second
        // number where the drag expects 1. Hence the inner scope.
        const HeldKey shift(VK_SHIFT);
        host.Drag({{50, 50}, {300, 300}}, Host::Button::kRight);
    }
    EXPECT_EQ(WithoutNoise(host.Events().Take()), (EventList{{DISPID_MouseDown, {2, 1, 50, 50}},
                                                             {DISPID_MouseMove, {2, 1, 100.5, 100.5}},
                                                             {DISPID_MouseUp, {2, 1, 100.5, 100.5}}}));

    host.DoubleClick({50, 50});
    EXPECT_THAT(host.Events().Take(), testing::Contains(Event{DISPID_MouseDblClick, {1, 0, 50, 50}}));
    EXPECT_EQ(GetFocus(), host.Window());

    // 522 is WM_MOUSEWHEEL, and 0xFF88 in the high word is -120 as a signed 16-bit number.
    host.Wheel(-120);
    EXPECT_EQ(WithoutNoise(host.Events().Take()),
              (EventList{{DISPID_MouseMove, {522, -1, 0xFF880000, -120}}}));
}

TEST(MainRoad, TheCursorFollowsTheTrackUnlessTheHostNamesOne) {
    Host host;
    host.ShowBlank();
    host->BeginTrackRectangle(50, 50, 150, 100);
    const auto cursorAt = [&](POINT position) {
        host.Move(position);
        return GetCursor();
    };
    EXPECT_EQ(cursorAt({150, 100}), LoadCursorW(nullptr, IDC_HAND));
    EXPECT_EQ(cursorAt({70, 70}), LoadCursorW(nullptr, IDC_SIZEALL));
    EXPECT_EQ(cursorAt({300, 200}), LoadCursorW(nullptr, IDC_ARROW));

    for (const auto& [code, hotSpot] : {std::pair{17, POINT{9, 9}}, {18, {11, 10}}}) {
        host->put_formatMousePointer(code);
        ICONINFO cursor{};
        // Both positions are inside the rectangle, where the track alone would give the size-all
        // cursor. Adding the code moves the mouse to y 87 and then 88, so each pass is a real
        // move.
        ASSERT_TRUE(GetIconInfo(cursorAt({70, 70 + code}), &cursor));
        const Platform::UniqueBitmap mask(cursor.hbmMask);
        EXPECT_EQ(cursor.xHotspot, static_cast<DWORD>(hotSpot.x));
        EXPECT_EQ(cursor.yHotspot, static_cast<DWORD>(hotSpot.y));
    }
}

}  // namespace

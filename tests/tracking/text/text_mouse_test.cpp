#include "tracking/text/text_rig.h"
#include "tracking/upright_box.h"

namespace {

using namespace Tracking;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the pixels in which two pictures differ.
POINT MiddleOfDifference(const Canvas& a, const Canvas& b) {
    PointXY sum;
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            sum = sum + ToPointXY({x, y});
            ++count;
        }
    }
    EXPECT_GT(count, 0);
    return {ToScreenCoordinate(sum.x / count), ToScreenCoordinate(sum.y / count)};
}

TEST(TextMouse, ClickOnADrawnCharacterPutsTheCaretBesideIt) {
    // All digits are equally wide, so the two pictures differ just where that digit is drawn.
    const std::wstring text = L"a few words that are wrapped 111011 and\r\n\r\nmore";
    const size_t digit = text.find(L'0');
    std::wstring twin = text;
    twin[digit] = L'7';

    const struct {
        int fontType;
        double degrees;
        double zoom;
    } cases[] = {{0, 0, 1},       {0x110, 0, 1},   {0x220, 0, 1},  {0x010, 90, 1},    {0x110, 33, 1},
                 {0x000, 0, 2.5}, {0x020, 0, 0.3}, {0x1000, 0, 1}, {0x1000, 200, 0.5}};
    for (const auto& [fontType, degrees, zoom] : cases) {
        SCOPED_TRACE(testing::Message() << fontType << " at " << degrees << " degrees, zoom " << zoom);
        const TextStyle style = RedText(static_cast<int>(20 / zoom), fontType);
        const DoubleRect area{70 / zoom, 70 / zoom, 330 / zoom, 230 / zoom};
        RotatableText box(text, style, area, degrees, zoom);
        RotatableText other(twin, style, area, degrees, zoom);
        for (RotatableText* each : {&box, &other}) {
            each->BeginEditing();
            each->RedrawOnCompatibleBitmap();
        }
        box.Click(MiddleOfDifference(box.rig.canvas, other.rig.canvas));
        box.Key('9');
        EXPECT_THAT(box.track.Text().find(L'9'), testing::AnyOf(digit, digit + 1));
    }
}

TEST(TextMouse, ClickBesideALinePutsTheCaretAtItsNearerEnd) {
    const std::pair<POINT, const wchar_t*> cases[] = {
        {{340, 60}, L"ab1\r\n\r\ncd\r\n"},
        {{200, 85}, L"ab\r\n1\r\ncd\r\n"},
        {{60, 110}, L"ab\r\n\r\n1cd\r\n"},
        {{60, 135}, L"ab\r\n\r\ncd\r\n1"},
    };
    for (const auto& [click, after] : cases) {
        RotatableText box(L"ab\r\n\r\ncd\r\n", RedText(20, 0x10));
        box.BeginEditing();
        box.Key(VK_HOME);
        box.Click(click);
        box.Key('1');
        EXPECT_EQ(box.track.Text(), after);
    }
}

TEST(TextMouse, DragShiftClickAndDoubleClickSelect) {
    PlainText box(L"one two\r\nthree");
    box.BeginEditing();
    box.rig.Drag({{300, 60}, {200, 85}, {300, 85}});
    EXPECT_EQ(box.TakeCodes(), std::vector<int>(3, TRACKMSG_STATE_CHANGE));
    box.Key(VK_DELETE);
    EXPECT_EQ(box.track.Text(), L"one two");

    box.Click({65, 60});
    box.rig.Send(WM_LBUTTONDBLCLK, {65, 60});
    box.rig.Release({65, 60});
    box.Key('1');
    EXPECT_EQ(box.track.Text(), L"1 two");

    {
        const HeldKey shift(VK_SHIFT);
        box.Click({300, 60});
    }
    box.Key(VK_BACK);
    EXPECT_EQ(box.track.Text(), L"1");
}

TEST(TextMouse, EditingRunsFromADoubleClickToTheLossOfFocus) {
    PlainText box(L"text");
    box.track.Options().blockEditing = true;
    box.rig.Send(WM_LBUTTONDBLCLK, {70, 60});
    box.track.OnMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_THAT(box.TakeCodes(), IsEmpty());
    EXPECT_EQ(box.track.GetCursor({70, 60}), kMoveCursor);

    box.track.Options().blockEditing = false;
    box.rig.Send(WM_LBUTTONDBLCLK, {200, 200});
    box.rig.Release({200, 200});
    EXPECT_EQ(box.track.GetCursor({70, 60}), (TrackCursor{TrackCursorKind::kIBeam, TrackHitKind::kBody}));
    box.track.OnMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_THAT(box.TakeCodes(), ElementsAre(TRACKMSG_TEXT_EDIT_BEGIN, TRACKMSG_POINT_GRAB, TRACKMSG_DRAG_END,
                                             TRACKMSG_TEXT_EDIT_END));
}

template <typename Rig>
class TextBoxes : public testing::Test {};
using BothKinds = testing::Types<PlainText, RotatableText>;
TYPED_TEST_SUITE(TextBoxes, BothKinds);

TYPED_TEST(TextBoxes, AreResizedByHandlesAndMovedByTheBodyOrWithCtrl) {
    TypeParam box(L"text");
    box.rig.Drag({{350, 150}, {300, 170}});
    EXPECT_THAT(box.TakeCodes(), ElementsAre(TRACKMSG_POINT_GRAB, TRACKMSG_SHAPE_EDIT, TRACKMSG_DRAG_END));
    EXPECT_THAT(BoxOf(box.track), IsBox(50, 50, 300, 250));

    box.rig.Drag({{100, 100}, {110, 90}});
    EXPECT_THAT(box.TakeCodes(), ElementsAre(TRACKMSG_POINT_GRAB, TRACKMSG_TRACK_MOVE, TRACKMSG_DRAG_END));
    const HeldKey control(VK_CONTROL);
    box.rig.Drag({{60, 40}, {65, 45}});
    EXPECT_THAT(BoxOf(box.track), IsBox(65, 45, 315, 245));
}

TYPED_TEST(TextBoxes, AreDrawnOutFromAPointByTheFirstDragOnly) {
    TypeParam box(L"", RedText(), {100, 100, 100, 100});
    box.rig.Drag({{100, 100}, {200, 180}});
    box.rig.Drag({{100, 100}, {90, 80}});
    EXPECT_THAT(BoxOf(box.track), IsBox(90, 80, 200, 180));
}

TYPED_TEST(TextBoxes, ThatSizeThemselvesReportAPressOnAHandleButGrabNothing) {
    TypeParam box(L"text", RedText(), {100, 100, -1, -1});
    box.rig.Redraw();
    const DoubleRect before = BoxOf(box.track);
    EXPECT_EQ(box.track.GetCursor({100, 100}), TrackCursor{});
    box.rig.Drag({{100, 100}, {50, 50}});
    EXPECT_EQ(box.rig.Take(), (Notifications{{TRACKMSG_POINT_GRAB, kNoPoint, 0}}));
    EXPECT_EQ(BoxOf(box.track), before);
}

TEST(RotatableTextBox, KeepsItsMinimumSizeByMovingTheDraggedEdges) {
    const double side = MinimumSide(RedText());
    const std::pair<int, DoubleRect> cases[] = {
        {kTopLeft, {350 - side, 250 - side, 350, 250}},
        {kTopRight, {50, 250 - side, 50 + side, 250}},
        {kBottomRight, {50, 50, 50 + side, 50 + side}},
        {kBottomLeft, {350 - side, 50, 350, 50 + side}},
    };
    for (const auto& [corner, left] : cases) {
        RotatableText box(L"text");
        box.rig.Drag({box.track.Point(corner).Screen(), box.track.Point(OppositeCorner(corner)).Screen()});
        EXPECT_THAT(BoxOf(box.track), IsBox(left.left, left.top, left.right, left.bottom)) << corner;
    }
}

TEST(RotatableTextBox, StillTurnsWhenItCannotBeResized) {
    for (const TextOptions options : {TextOptions{.blockResize = true}, TextOptions{.fitToText = true}}) {
        RotatableText box(L"some text", RedText(), {100, 100, 200, 150}, 0, 1, options);
        const DoubleRect before = BoxOf(box.track);
        EXPECT_EQ(box.track.GetCursor({100, 100}), TrackCursor{});
        box.rig.Drag({{100, 100}, {50, 50}});
        EXPECT_THAT(BoxOf(box.track), IsBox(before.left, before.top, before.right, before.bottom));

        const POINT knob = box.track.Point(FramePoint::kStick).Screen();
        EXPECT_EQ(box.track.GetCursor(knob), kRotateCursor);
        box.rig.Drag({knob, {390, box.track.Point(FramePoint::kPivot).sy + 3}});
        EXPECT_NEAR(TurnedBoxOf(box.track).Degrees(), 90, 1e-6);
    }
}

}  // namespace

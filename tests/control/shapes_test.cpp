/*
 * Takes every kind of shape through its life in a hosted control: begun with given numbers,
 * dragged or clicked, ended, and judged by the geometry in its events. Most checks go through the
 * fixture, which ends the current track and compares the events with a list. Tests with real input
 * work in window pixels and convert them to image positions, whereas others send messages straight
 * to the window so that the cursor plays no part. Odd, empty and non-finite input is covered too.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "support/host.h"

using namespace Testing;

namespace {

// The control holds one track at a time, and each Begin call replaces it. Ended takes the events
// as well as ending the track, so successive checks in one test do not see each other's events.
class HostedShapes : public testing::Test {
protected:
    // 400 x 400 at 2:1 is shown as 400 x 200, so host y is twice image y.
    HostedShapes() { host.Show(MakeFrame({400, 400}, Solid(0x88AACC), {2, 1}).Get()); }

    // Ends the track that a BeginTrack member has just made, and answers what the host has been told.
    EventList Ended(HRESULT begun) {
        EXPECT_EQ(begun, S_OK);
        host->EndTrack();
        return host.Events().TakeTrackEvents();
    }

    static EventList Finish(DISPID id, std::vector<double> geometry) {
        // An event that ends a track has 3 in front of the geometry: Finish(DISPID_TrackPoint,
        // {10, 21}) expects the numbers 3, 10, 21.
        geometry.insert(geometry.begin(), 3);
        return {{id, geometry}};
    }

    LONG TrackType() {
        // The -1 stays if the control writes nothing, and so cannot pass for a type.
        LONG type = -1;
        host->get_trackType(&type);
        return type;
    }

    Host host;
};

TEST_F(HostedShapes, EachReportsTheGeometryThatItWasGiven) {
    EXPECT_EQ(Ended(host->BeginTrackPoint(10, 21)), Finish(DISPID_TrackPoint, {10, 21}));
    EXPECT_EQ(Ended(host->BeginTrackLine(90, 21, 30, 80)), Finish(DISPID_TrackLine, {90, 21, 30, 80}));
    EXPECT_EQ(Ended(host->BeginTrackEllipse(10, 21, 90, 70)), Finish(DISPID_TrackEllipse, {10, 21, 90, 70}));
    EXPECT_EQ(Ended(host->BeginTrackRectangle(10, 21, 90, 70)),
              Finish(DISPID_TrackRectangle, {10, 21, 90, 70}));
    // The fixed shapes take a width and a height. With a fixed size just the left top corner comes
    // back; with a fixed aspect the far corner does too, at 10 + 80 = 90 and 21 + 49 = 70.
    EXPECT_EQ(Ended(host->BeginTrackRectangleFixedSize(10, 21, 80, 49)),
              Finish(DISPID_TrackRectangleFixedSize, {10, 21}));
    EXPECT_EQ(Ended(host->BeginTrackRectangleFixedAspect(10, 21, 80, 49)),
              Finish(DISPID_TrackRectangleFixedAspect, {10, 21, 90, 70}));
    EXPECT_EQ(Ended(host->BeginTrackPie(10, 21, 90, 70, 30, 200)),
              Finish(DISPID_TrackPie, {10, 21, 90, 70, 30, 200}));
    EXPECT_EQ(Ended(host->BeginTrackSector(10, 21, 90, 70, 300, 100, 0.4)),
              Finish(DISPID_TrackSector, {10, 21, 90, 70, 300, 100, 0.4}));
    EXPECT_EQ(Ended(host->BeginTrackSimpleSector(50, 61, 40, 15, 30, 200)),
              Finish(DISPID_TrackSimpleSector, {50, 61, 40, 15, 30, 200}));
    EXPECT_EQ(Ended(host->BeginTrackSimplePie(50, 61, 40, 30, 200)),
              Finish(DISPID_TrackSimplePie, {50, 61, 40, 30, 200}));
    EXPECT_EQ(Ended(host->BeginTrackEllipseInRectangle(10, 21, 90, 70)),
              Finish(DISPID_TrackEllipseInRectangle, {10, 21, 90, 70}));
    EXPECT_EQ(Ended(host->BeginTrackCircle(50, 61, 40)), Finish(DISPID_TrackCircle, {50, 61, 40}));
    // The last argument, 0 here, is not part of the geometry, so the event ends with the angle.
    EXPECT_EQ(Ended(host->BeginTrackRectangleRotatable(10, 21, 90, 70, 30, 0)),
              Finish(DISPID_TrackRectangleRotatable, {10, 21, 90, 70, 30}));
    EXPECT_EQ(Ended(host->BeginTrackRectangleRotatableFixedAspect(10, 21, 90, 70, 300, 0)),
              Finish(DISPID_TrackRectangleRotatableFixedAspect, {10, 21, 90, 70, 300}));

    // Three points, as x and y in turn. The Begin members take the address of a SAFEARRAY pointer,
    // so `points` is a variable of its own while `array` keeps the ownership.
    const std::vector<double> numbers{10, 21, 90, 70, 30, 80};
    const auto array = Platform::MakeSafeArray(numbers);
    SAFEARRAY* points = array.get();
    EXPECT_EQ(Ended(host->BeginTrackPolyline(&points)), Finish(DISPID_TrackPolyline, numbers));
    EXPECT_EQ(Ended(host->BeginTrackPolygon(&points)), Finish(DISPID_TrackPolygon, numbers));
    EXPECT_EQ(Ended(host->BeginTrackTrajectoryPolyline(&points)),
              Finish(DISPID_TrackTrajectoryPolyline, numbers));
}

TEST_F(HostedShapes, OddGeometryComesBackInItsUsualForm) {
    // The corners are put in order, so left and top come first whichever way they were given.
    EXPECT_EQ(Ended(host->BeginTrackEllipse(90, 70, 10, 21)), Finish(DISPID_TrackEllipse, {10, 21, 90, 70}));
    EXPECT_EQ(Ended(host->BeginTrackRectangleFixedAspect(90, 70, -80, -49)),
              Finish(DISPID_TrackRectangleFixedAspect, {90, 70, 10, 21}))
        << "this one alone is not normalised";
    // Negative angles gain a whole turn: -90 becomes 270 and -60 becomes 300.
    EXPECT_EQ(Ended(host->BeginTrackSimplePie(50, 61, 40, -90, -60)),
              Finish(DISPID_TrackSimplePie, {50, 61, 40, 270, 300}));
    // A shape without extent has no meaningful angles. This sector reports 0, 0 and 1, and the
    // simple one below, with an outer radius of 0, also loses its inner radius of 15.
    EXPECT_EQ(Ended(host->BeginTrackSector(10, 21, 10, 21, 30, 200, 0.4)),
              Finish(DISPID_TrackSector, {10, 21, 10, 21, 0, 0, 1}));
    EXPECT_EQ(Ended(host->BeginTrackSimpleSector(50, 61, 0, 15, 30, 200)),
              Finish(DISPID_TrackSimpleSector, {50, 61, 0, 0, 0, 0}));
    EXPECT_EQ(Ended(host->BeginTrackRectangleRotatable(10, 21, 90, 70, 0, 0)),
              Finish(DISPID_TrackRectangleRotatable, {10, 21, 90, 70, 360}));
}

TEST_F(HostedShapes, AWrongPointsArrayLeavesTheCurrentTrack) {
    using Platform::MakeSafeArray;
    // In turn: no array, an odd count of numbers, 127 points where 126 is the limit, two
    // dimensions, and elements that are not doubles.
    const Platform::UniqueSafeArray wrong[] = {
        nullptr,
        MakeSafeArray(VT_R8, {3}),
        MakeSafeArray(VT_R8, {254}),
        MakeSafeArray(VT_R8, {2, 2}),
        MakeSafeArray(VT_I8, {4}),
        MakeSafeArray(VT_VARIANT, {4}),
    };
    host->BeginTrackPoint(10, 21);
    for (const auto& array : wrong) {
        SAFEARRAY* points = array.get();
        // The result is S_OK even for a wrong array, so the only sign of a refusal is that the
        // point is still the current track when it is ended below.
        EXPECT_EQ(host->BeginTrackPolygon(&points), S_OK);
    }
    EXPECT_EQ(Ended(host->BeginTrackPolygon(nullptr)), Finish(DISPID_TrackPoint, {10, 21}));
}

TEST_F(HostedShapes, APointsArrayHoldsFromNoPointTo126AndMayBeginAnywhere) {
    // 252 numbers are 126 points. The lower bound of 1 shows that the control does not take
    // indexes to start at 0.
    const Platform::UniqueSafeArray longest(SafeArrayCreateVector(VT_R8, 1, 252));
    SAFEARRAY* points = longest.get();
    EXPECT_EQ(Ended(host->BeginTrackPolyline(&points)), Finish(DISPID_TrackPolyline, std::vector(252, 0.0)));

    const auto empty = Platform::MakeSafeArray(VT_R8, {0});
    points = empty.get();
    // The result is kept for later because Ended would end the track before its type is read and
    // the drag is tried. A polygon without points becomes the current track, yet reports nothing.
    const HRESULT begun = host->BeginTrackPolygon(&points);
    EXPECT_EQ(TrackType(), 6);
    host.Drag({{20, 20}, {30, 30}});
    EXPECT_EQ(Ended(begun), EventList{});
}

TEST_F(HostedShapes, RealInputInsertsDragsAndDeletesAVertex) {
    const auto array = Platform::MakeSafeArray(std::vector<double>{20, 100, 120, 100});
    SAFEARRAY* points = array.get();
    host->BeginTrackPolyline(&points);
    // The line lies at window y 50, as host y 100 is halved. The press at y 53 is near enough to
    // it to insert a vertex, which takes the place of the cursor and not the nearest spot on the
    // line. The right click then deletes it.
    host.Drag({{70, 53}, {80, 90}});
    host.Click({80, 90}, Host::Button::kRight);

    const auto from = host.ImageAt({70, 53});
    const auto to = host.ImageAt({80, 90});
    EXPECT_EQ(host.Events().TakeTrackEvents(),
              (EventList{
                  {DISPID_TrackPolyline, {1, 20, 100, from.x, 2 * from.y, 120, 100}},
                  {DISPID_TrackPolyline, {1, 20, 100, to.x, 2 * to.y, 120, 100}},
                  {DISPID_TrackPolyline, {2, 20, 100, to.x, 2 * to.y, 120, 100}},
                  {DISPID_TrackPolyline, {1, 20, 100, 120, 100}},
              }));
}

TEST_F(HostedShapes, AWholeTurnIsASweepOf0AndAnAngleOf360) {
    for (int start = 0; start < 360; start += 7) {
        SCOPED_TRACE(start);
        // The serialized text has to be read first, since Ended ends the track that it describes.
        const auto expectNoSweep = [&](HRESULT begun) {
            EXPECT_THAT(host.Serialize(), testing::HasSubstr(L"SweepAngle=\"0.000000\""));
            EXPECT_EQ(Ended(begun).at(0).numbers.back(), 0);
        };
        expectNoSweep(host->BeginTrackPie(10, 21, 90, 70, start, 360));
        expectNoSweep(host->BeginTrackSimplePie(50, 61, 40, start, 360));

        // The middle of the box is at about x 200.6 and host y 240.4, which is window y 120.2.
        // Half the height is 60.35 in host units or 30.2 pixels, and the knob stands 30 pixels
        // beyond the edge, hence 60.2. Angles run clockwise from the top: a start of 0 puts the
        // knob at (201, 60).
        host->BeginTrackRectangleRotatable(150.3, 180, 251, 300.7, start, 0);
        const double turn = start * std::numbers::pi / 180;
        const POINT knob{std::lround(200.6 + 60.2 * std::sin(turn)),
                         std::lround(120.2 - 60.2 * std::cos(turn))};
        // The end of the drag is straight above the middle, so the box turns upright from any
        // start, and upright is reported as 360 and not as 0.
        host.Drag({knob, {201, 20}});
        EXPECT_EQ(Ended(S_OK).back().numbers.back(), 360) << "snapped upright";
    }
}

TEST_F(HostedShapes, AnAngleHandleOnTheCentreChangesNothing) {
    // The centre of the view, which the window's (200, 150) maps to exactly. The start handles lie right of
    // it.
    const std::function<void()> shapes[] = {
        [&] { host->BeginTrackPie(120, 220, 280, 380, 0, 100); },
        [&] { host->BeginTrackSector(120, 220, 280, 380, 0, 100, 0.5); },
        [&] { host->BeginTrackSimplePie(200, 300, 80, 0, 100); },
        [&] { host->BeginTrackSimpleSector(200, 300, 80, 40, 0, 100); },
    };
    for (const auto& begin : shapes) {
        // The start handles are at angle 0: 80 right of the centre on the outer radius, and 40
        // right of it on the inner radius of the two sectors.
        for (const POINT handle : {POINT{280, 150}, {240, 150}}) {
            const auto dragged = [&](std::initializer_list<POINT> path) {
                begin();
                host.Drag(path);
                return Ended(S_OK).back();
            };
            // On the centre there is no direction from which to take an angle. A drag that passes
            // over it must end like one that goes straight to the same place; each path starts
            // from a new shape, so the two can be compared.
            EXPECT_EQ(dragged({handle, {200, 150}, {150, 120}}), dragged({handle, {150, 120}}));
        }
    }
}

TEST_F(HostedShapes, ACircleOnAGridStaysOnTheNodeUnderTheCursor) {
    host.ShowBlank();
    // The blank frame takes the place of the 2:1 one, so y is no longer doubled.
    host->BeginTrackCircle(200, 150, 80);
    host.SetParam(L"SetSticking", L"<s virtualmode='1' cellsize='10'/>");
    host.Press({265, 155});
    // Positions are rounded down to the grid of 10: 268 gives 260 and 271 gives 270. The centre
    // jumps to that node, although the press was 65 to the right of it.
    for (const auto& [x, node] : {std::pair{266, 260.0}, {267, 260}, {268, 260}, {271, 270}, {272, 270}}) {
        host.Move({x, 155});
        EXPECT_EQ(host.Events().TakeTrackEvents().back(), (Event{DISPID_TrackCircle, {1, node, 150, 80}}));
    }
    host.Release();
}

TEST_F(HostedShapes, TheDropOfAVertexIsThatOfAHandleWhereverTheCursorIs) {
    const auto array = Platform::MakeSafeArray(std::vector<double>{20, 100, 120, 100, 70, 200});
    SAFEARRAY* points = array.get();
    for (const auto begin : {&IScenara5::BeginTrackPolyline, &IScenara5::BeginTrackPolygon}) {
        (host.Control()->*begin)(&points);
        std::vector<LONG> kinds;
        host.Events().handler = [&](const Event& event) {
            // The change type is read inside the handler, because it belongs to the event that is
            // just being raised.
            if (event.id == DISPID_TrackPolyline || event.id == DISPID_TrackPolygon)
                kinds.push_back(host.GetParam(L"TrackChangeType").lVal);
        };
        // The position (20, 50) is that of the first vertex, (20, 100) in host units. Sent
        // messages leave the real cursor where it is, so the control must go by the vertex it
        // holds and not by the cursor.
        for (const UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP})
            SendMessageW(host.Window(), message, 0, MAKELPARAM(20, 50));
        // The handler refers to `kinds`, which is gone after each pass while the host lives on.
        host.Events().handler = nullptr;
        EXPECT_EQ(kinds, (std::vector<LONG>{2, 2, 2}));
    }
}

TEST_F(HostedShapes, AnyNumberCanBeDrawnAndDragged) {
    for (const double n : {1e9, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        const auto array = Platform::MakeSafeArray(std::vector<double>{20, 40, n, n, 90, -n});
        SAFEARRAY* points = array.get();
        // The argument is evaluated before the body, so the track exists when the messages are
        // sent. Surviving means that the calls return and that ending the track still reports at
        // least one event; the geometry itself is not compared.
        const auto survives = [&](HRESULT begun) {
            SendMessageW(host.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
            SendMessageW(host.Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 70));
            SendMessageW(host.Window(), WM_LBUTTONUP, 0, MAKELPARAM(60, 70));
            return !Ended(begun).empty();
        };
        SCOPED_TRACE(n);
        EXPECT_TRUE(survives(host->BeginTrackEllipse(-n, -n, n, n)));
        EXPECT_TRUE(survives(host->BeginTrackCircle(20, 40, n)));
        EXPECT_TRUE(survives(host->BeginTrackPie(20, 40, n, n, n, 90)));
        EXPECT_TRUE(survives(host->BeginTrackSector(20, 40, 90, 90, 10, n, n)));
        EXPECT_TRUE(survives(host->BeginTrackSimpleSector(20, 40, n, 10, 10, 90)));
        EXPECT_TRUE(survives(host->BeginTrackRectangleRotatable(20, 40, n, 90, n, n)));
        EXPECT_TRUE(survives(host->BeginTrackRectangleRotatableFixedAspect(20, 40, 90, n, 0, n)));
        EXPECT_TRUE(survives(host->BeginTrackPolygon(&points)));
        EXPECT_TRUE(survives(host->BeginTrackTrajectoryPolyline(&points)));
    }
}

}  // namespace

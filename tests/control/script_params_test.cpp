/*
 * Runs scripts against the control and its companion objects, which puts late-bound calls and
 * their variants to the test. A script creates its objects by name, sets values and reads them
 * back through numbered checks, and the C++ side compares only the final status.
 */
#include <gtest/gtest.h>

#include "support/script.h"

namespace {

TEST(Script, SetsAndReadsProperties) {
    // RGB puts red in the lowest byte, so RGB(1, 2, 3) reads back as &H030201. Here the name with
    // a version is used, and in the next test the one without.
    const DWORD status = Testing::RunScript(R"(
        Set control = CreateObject("Orbelle5.Scenara5.1")
        control.viewZoom = 2
        control.ZoomIn
        Check 10, control.viewZoom = 3
        control.formatShowBorder = False
        Check 11, control.AutoRefresh And Not control.formatShowBorder
        control.formatMaskColor = RGB(1, 2, 3)
        Check 12, CLng(control.formatMaskColor) = &H030201
        control.InterpolationMode = -2
        Check 13, control.InterpolationMode = -2
    )");
    EXPECT_EQ(status, Testing::kScriptPassed);
}

TEST(Script, SetsAndReadsExtraParametersWithLiteralsAndVariables) {
    // A script passes a literal by value but a variable by reference, so the control must look
    // through the reference to find the text, number or object. The attributes are set in the
    // order sizesmode, noresize and under differing element names, yet they are serialized in a
    // fixed order and spelling. A controller without points ignores a write to PointY(3) and reads
    // 0. On Error Resume Next stands at the end because it would hide errors in the lines after
    // it; error 13 is a type mismatch.
    const DWORD status = Testing::RunScript(R"(
        Set control = CreateObject("Orbelle5.Scenara5")
        control.SetAddParam "TrackingColors", 2
        Check 10, control.GetAddParam("TrackingColors") = 2
        name = "TrackingColors"
        scheme = 4
        control.SetAddParam name, scheme
        Check 11, control.GetAddParam(name) = 4 And control.trackColorScheme = 4
        Check 12, IsEmpty(control.GetAddParam("TrackTextRotatable")) And control.GetAddParam("CARETX") = 0

        control.BeginTracks "<track name='rectanglerotatablefixedaspect' Right='40' Bottom='30'/>"
        xml = "<m sizesmode='5'/>"
        control.SetAddParam "sizesmode", xml
        control.SetAddParam "noresize", "<n noresize='6'/>"
        Check 20, InStr(control.Serialize, "NoResize=""6"" SizesMode=""5""") > 0

        Set frame = CreateObject("Orbelle5.PixelFrame")
        frame.Width = 4
        frame.Height = 4
        frame.AspectX = 2
        frame.AspectY = 1
        frame.Allocate
        control.SetAddParam "SetImage", frame
        Check 30, control.viewAspect = 2

        Set container = CreateObject("Orbelle5.PixelFrameContainer")
        container.SetItem 2, frame
        control.SetAddParam "SetImageTracking", container
        control.SetAddParam "SetImageTrackingAlpha", 128
        control.SetAddParam "SetImageTracking", Nothing
        control.SetAddParam "SetText", Empty
        control.SetAddParam "BlockPaint", True

        Set points = CreateObject("Orbelle5.TrackController")
        points.PointY(3) = 1.5
        Check 40, points.PointsCount = 0 And points.PointY(3) = 0
        Check 41, CreateObject("Orbelle5.TextTrackController").EndEdit = False

        On Error Resume Next
        control.SetAddParam "SetText", 12345
        Check 50, Err.Number = 13
    )");
    EXPECT_EQ(status, Testing::kScriptPassed);
}

}  // namespace

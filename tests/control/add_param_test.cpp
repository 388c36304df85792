/*
 * Tests the named parameters that a host sets and reads on the control. A test begins one track or
 * a set of two, sets a parameter, then drags, clicks or types through the host. It checks the
 * outcome in the serialized tracks, in a screenshot or in the value read back. Many parameters
 * answer S_OK even when they change nothing, so the answer alone proves little and the later
 * behaviour is what counts.
 */
#include "support/host.h"
#include "xml/xml_node.h"

using namespace Testing;
using Platform::MakeBstr;
using Platform::Variant;
using XmlUtils::CXmlNode;

namespace {

class AddParam : public testing::Test {
protected:
    // The blank image is 400 by 300 here, which puts its centre at (200, 150). GoogleTest builds a
    // new fixture for each test, so no parameter carries over to the next one.
    AddParam() { host_.ShowBlank(); }

    void Set(const wchar_t* name, const auto& value) { EXPECT_EQ(host_.SetParam(name, value), S_OK) << name; }

    // An attribute of the only track, or of one in the set.
    double Read(const wchar_t* attribute, size_t index = 0) const {
        const CXmlNode root = CXmlNode::FromXml(host_.Serialize());
        const std::vector<CXmlNode> set = root.GetChild(L"set").GetNodes(L"track");
        // Without a set the root element is itself the track, and the index is not used. A missing
        // attribute gives NAN, which fails any comparison instead of passing for 0.
        return (set.empty() ? root : set.at(index)).GetDouble(attribute, NAN);
    }

    // Both tracks are 80 by 60 and lie 200 apart, so a drag on one cannot touch the other. The
    // ratio of 4 to 3 is what the fixed aspect has to keep.
    void BeginTwoTracks(const std::wstring& name) {
        const std::wstring track = L"<track name='" + name + L"' Top='100' Bottom='160' ";
        host_.BeginTracks(L"<trackcompound><set>" + track + L"Left='40' Right='120'/>" + track +
                          L"Left='240' Right='320'/></set></trackcompound>");
    }

    // The text is pure red, the colour that ShowsGlyphs counts. Beginning the track does not show
    // it yet: a double click has to start editing first.
    void BeginText(double angle = 0) {
        host_->BeginTrackTextRotatable(100, 100, 300, 200, angle, 0, MakeBstr(L"Hello").get(),
                                       MakeBstr(L"Tahoma").get(), 30, 0, RGB(255, 0, 0));
    }

    bool ShowsGlyphs() {
        // Not every parameter redraws at once, so the screenshot needs this to show the present
        // state.
        host_->Refresh();
        return host_.Screenshot().Count(0xFF0000) > 0;
    }

    Host host_;
};

TEST_F(AddParam, BoundingLimitsADragOfTheAddressedTrackOnceItIsEnabled) {
    BeginTwoTracks(L"rectanglefixedaspect");
    // These limits lack enablemaxbound, so they do not hold: track 0 can still be dragged from 80
    // to 100 wide.
    Set(L"SetBounding", L"<b track='0' widthmax='45' heightmax='45'/>");
    Set(L"SetBounding",
        L"<b track='1' enablemaxbound='1' widthmax='50' heightmax='500' enableminbound='1' "
        L"widthmin='25' heightmin='10'/>");
    // Neither a track that does not exist nor a text that is not XML is an error, and the limits
    // set above stay in force.
    Set(L"SetBounding", L"<b track='7'/>");
    Set(L"SetBounding", L"not XML");

    host_.Drag({{120, 160}, {140, 175}});
    EXPECT_NEAR(Read(L"Right", 0), 140, 1);
    // The middle point gives 88 by 66, which is accepted. The last would give 100 by 75, beyond
    // the limit, so the track keeps its right edge at 328. The next drag meets the lower limit in
    // the same way and stops at 308.
    host_.Drag({{320, 160}, {328, 166}, {340, 175}});
    EXPECT_NEAR(Read(L"Right", 1), 328, 1);
    host_.Drag({{328, 166}, {308, 151}, {296, 142}});
    EXPECT_NEAR(Read(L"Right", 1), 308, 1);
}

TEST_F(AddParam, StickingSnapsTheAddressedTrackAndLaterRectanglesWithOrWithoutAnEllipse) {
    // The fraction of the cell size is dropped: with cells of 30 the lines next to the centre are
    // at 170 and 230, where 30.9 would put them at 169.1 and 230.9.
    const wchar_t* const grid = L"<s virtualmode='1' cellsize='30.9' align_center='1'/>";
    const auto dragCornerOfNewRectangle = [&] {
        host_->BeginTrackRectangle(50, 60, 110, 120);
        host_.Drag({{110, 120}, {185, 195}});
    };
    Set(L"SetSticking", grid);
    dragCornerOfNewRectangle();
    EXPECT_NEAR(Read(L"Right"), 185, 1) << "without a track the grid is not kept";

    // The lines pass through the image centre, (200, 150).
    Set(L"SetSticking", grid);
    // From (200, 150) the lines run through x = 230 and 260 and through y = 210 and 240. The
    // corner is dropped about midway, at (245, 225), and goes to (230, 210).
    host_.Drag({{185, 195}, {245, 225}});
    EXPECT_EQ(Read(L"Right"), 230);
    EXPECT_EQ(Read(L"Bottom"), 210);
    // The grid was set on the track before this one, yet the new rectangle snaps from 185 to 170,
    // so the grid is kept for later rectangles.
    dragCornerOfNewRectangle();
    EXPECT_EQ(Read(L"Right"), 170);

    host_->BeginTrackEllipseInRectangle(50, 60, 110, 120);
    host_.Drag({{110, 120}, {185, 195}});
    EXPECT_EQ(Read(L"Right"), 170);
    host_->BeginTrackEllipse(50, 60, 110, 120);
    host_.Drag({{110, 90}, {185, 90}});
    EXPECT_NEAR(Read(L"Right"), 185, 1) << "no other new track takes the grid";
}

TEST_F(AddParam, ASectorKeepsItsRatioWithinASoundRange) {
    // The third range has no limits of its own and still stops at 0.95. The fourth has its minimum
    // above its maximum and the fifth is not enabled, so neither holds and the ratio follows the
    // mouse to 0.8.
    const struct {
        const wchar_t* range;
        double draggedTo;
        double ratio;
    } cases[] = {
        {L"<r enable='1' min='0.3' max='0.6'/>", 0.8, 0.6},
        {L"<r enable='1' min='0.3' max='0.6'/>", 0.1, 0.3},
        {L"<r enable='1'/>", 0.98, 0.95},
        {L"<r enable='1' min='0.5' max='0.2'/>", 0.8, 0.8},
        {L"<r max='0.6'/>", 0.8, 0.8},
    };
    for (const auto& [range, draggedTo, ratio] : cases) {
        host_->BeginTrackSector(100, 50, 300, 250, 45, 90, 0.5);
        Set(L"SetSectorRationRange", range);
        const auto onRay = [](double share) {
            // The sector has its centre at (200, 150), a radius of 100 and an edge at 45 degrees,
            // where 70.7 is the radius along either axis. A share of 0.5 is therefore the point
            // (235, 185). Rounding to whole pixels is covered by the tolerance of 0.015.
            return POINT{200 + lround(70.7 * share), 150 + lround(70.7 * share)};
        };
        host_.Drag({onRay(0.5), onRay(draggedTo)});
        EXPECT_NEAR(Read(L"Ratio"), ratio, 0.015) << range;
    }
}

TEST_F(AddParam, NoResizeAndSizesModeReachOnlyTheManagersTracks) {
    host_->BeginTrackRectangleRotatableFixedAspect(40, 100, 120, 160, 0, 0);
    Set(L"noresize", L"<n noresize='1'/>");
    // The call succeeded, but a track begun on its own is not one of the manager's, so its
    // attribute still reads 0.
    EXPECT_EQ(Read(L"NoResize"), 0);

    BeginTwoTracks(L"rectanglerotatablefixedaspect");
    Set(L"sizesmode", L"<m sizesmode='3'/>");
    // A text that cannot be read must not reset the mode: it still reads 3 below.
    Set(L"sizesmode", L"not XML");
    Set(L"noresize", L"<n track='1' noresize='1'/>");
    // Both tracks are pulled by (40, 30), which keeps 4 to 3. Track 0 grows from 80 to 120 wide,
    // while track 1 has noresize and stays at 80.
    host_.Drag({{120, 160}, {160, 190}});
    host_.Drag({{320, 160}, {360, 190}});
    EXPECT_EQ(Read(L"SizesMode", 0), 3);
    EXPECT_NEAR(Read(L"Left", 0), 40, 0.01) << "the opposite corner stays";
    EXPECT_NEAR(Read(L"Right", 0), 160, 2);
    EXPECT_NEAR(Read(L"Right", 1) - Read(L"Left", 1), 80, 0.01);
}

TEST_F(AddParam, EditingAndResizingOfATextBoxCanBeBlocked) {
    BeginText();
    Set(L"TextBlockResize", true);
    host_.Drag({{300, 200}, {340, 240}});
    EXPECT_NEAR(Read(L"Right") - Read(L"Left"), 200, 0.01);

    BeginText();
    Set(L"TextBlockEditing", true);
    host_.DoubleClick({250, 180});
    EXPECT_FALSE(ShowsGlyphs());
    // A VARIANT_BOOL is true as -1, so the number 1 is accepted but read as false. It lifts the
    // block, and the second double click starts editing.
    Set(L"TextBlockEditing", 1);  // only -1 is true
    host_.DoubleClick({250, 180});
    EXPECT_TRUE(ShowsGlyphs());
}

TEST_F(AddParam, DrawTextAndFitToTextHoldForThisTrackAndTheNext) {
    BeginText();
    host_.DoubleClick({250, 180});
    Set(L"EnableDrawText", false);
    EXPECT_FALSE(ShowsGlyphs());
    // The setting belongs to the control and not to the track, so a new text that is being edited
    // stays hidden too.
    BeginText();
    host_.DoubleClick({250, 180});
    EXPECT_FALSE(ShowsGlyphs());
    Set(L"EnableDrawText", true);
    // The text is still being edited, so it shows again without another double click.
    EXPECT_TRUE(ShowsGlyphs());

    Set(L"ResizeShapeToFitText", true);
    for (const char* track : {"this", "the next"}) {
        // The key edits the text, and the box then shrinks from 200 to less than 120 wide. The end
        // of the first pass begins a new track at full width, so the second pass shows that the
        // setting outlives the track.
        SendMessageW(host_.Window(), WM_KEYDOWN, VK_BACK, 0);
        EXPECT_LT(Read(L"Right") - Read(L"Left"), 120) << track;
        BeginText();
        host_.DoubleClick({130, 115});
    }
}

TEST_F(AddParam, OnlyMediaDataAndTrackingColorsRedrawAtOnce) {
    host_->BeginTrackRectangle(50, 60, 110, 120);
    Set(L"SetImage", MakeFrame({400, 300}, Solid(0x112233)).Get());
    // The new image is held but not painted yet, so the window still shows the white blank.
    EXPECT_EQ(host_.Screenshot().At(5, 5), 0xFFFFFFU);
    // The number is given as a string and converted, since it reads back as 3. Setting it redraws,
    // which also brings up the image set before.
    Set(L"TrackingColors", L"3");
    EXPECT_EQ(host_.Screenshot().At(5, 5), 0x112233U);
    EXPECT_GT(host_.Screenshot().Count(0xFF8040), 0);
    EXPECT_EQ(host_.GetParam(L"TrackingColors").lVal, 3);

    Set(L"BlockPaint", true);
    Set(L"MediaData", MakeFrame({400, 300}, Solid(0x445566)).Get());
    // The new image appears although painting is blocked. All 120,000 pixels have its colour, so
    // no line of the track is drawn over it.
    EXPECT_EQ(host_.Screenshot().Count(0x445566), 400 * 300);
}

TEST_F(AddParam, AValueOfTheWrongKindIsRefusedAndChangesNothing) {
    for (const wchar_t* name :
         {L"SetText", L"SetXMLEffect", L"SetTextXmlEffect", L"SetImage", L"SetImageTracking", L"SetBounding",
          L"SetSticking", L"MediaData", L"noresize", L"sizesmode", L"SetSectorRationRange"}) {
        // A number fits none of these, which take a text or an object. The next list holds numbers
        // and switches, for which the string \"word\" has no value.
        EXPECT_EQ(host_.SetParam(name, 0x1234), DISP_E_TYPEMISMATCH) << name;
    }
    for (const wchar_t* name :
         {L"SetImageTrackingAlpha", L"TrackingColors", L"TextBlockEditing", L"TextBlockResize", L"BlockPaint",
          L"EnableDrawText", L"ResizeShapeToFitText"}) {
        EXPECT_EQ(host_.SetParam(name, L"word"), DISP_E_TYPEMISMATCH) << name;
    }
    // A name in the wrong case and a null name are both answered with S_OK and not with an error.
    Set(L"blockpaint", true);
    EXPECT_EQ(host_->SetAddParam(nullptr, Variant(true)), S_OK);

    BeginText();
    host_.DoubleClick({250, 180});
    // Glyphs appear only if drawing and editing are still allowed, so no refused value was taken
    // for a switch.
    EXPECT_TRUE(ShowsGlyphs());
}

TEST_F(AddParam, TrackChangeTypeTellsWhatOfTheCurrentTrackIsUnderTheMouse) {
    host_->BeginTrackRectangleRotatable(100, 100, 300, 200, 0, 0);
    // The answers are 0 off the track, 1 inside it, 2 on its corner and 3 at a point 30 above the
    // middle of its top edge.
    for (const auto& [at, kind] :
         {std::pair{POINT{20, 20}, 0}, {{150, 150}, 1}, {{300, 200}, 2}, {{200, 70}, 3}}) {
        host_.Move(at);
        const Variant answer = host_.GetParam(L"TrackChangeType");
        EXPECT_EQ(answer.vt, VT_I4);
        EXPECT_EQ(answer.lVal, kind);
    }
    // The mouse has not moved since the last answer of 3, yet beginning the same tracks again sets
    // it back to 0.
    host_.BeginTracks(host_.Serialize());
    EXPECT_EQ(host_.GetParam(L"TrackChangeType").lVal, 0);
}

TEST_F(AddParam, TrackChangeTypeTellsWhatIsDraggedUpToTheDropEvent) {
    host_->BeginTrackRectangleRotatable(100, 100, 300, 200, 0, 0);
    std::vector<LONG> kinds;
    host_.Events().handler = [&](const Event& event) {
        if (event.id == DISPID_TrackRectangleRotatable)
            kinds.push_back(host_.GetParam(L"TrackChangeType").lVal);
    };
    host_.Drag({{200, 70}, {380, 20}});
    // The handler refers to a local vector that is gone before the fixture's host is, so it must
    // not stay installed.
    host_.Events().handler = nullptr;
    // The press, the move and the release report one event each, and the kind still holds during
    // the last one. It is 0 once the drag is over.
    EXPECT_THAT(kinds, testing::ElementsAre(3, 3, 3));
    EXPECT_EQ(host_.GetParam(L"TrackChangeType").lVal, 0);
}

TEST_F(AddParam, TheCaretsXIsInImageUnitsAndItsYInHostUnits) {
    EXPECT_EQ(host_.GetParam(L"CARETX").vt, VT_R8);
    EXPECT_EQ(host_.GetParam(L"CARETY").dblVal, 0);
    BeginText();
    // The position (1, 1) lies outside the text box, which starts at (100, 100).
    const auto beginEditing = [&] { SendMessageW(host_.Window(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(1, 1)); };
    beginEditing();
    const double x = host_.GetParam(L"CARETX").dblVal;
    const double y = host_.GetParam(L"CARETY").dblVal;
    EXPECT_NEAR(x, 172, 8);
    EXPECT_NEAR(y, 118, 3);

    host_.BeginTracks(host_.Serialize());
    beginEditing();
    // Twice as many columns leave X at about 172, as it counts in image units. With 600 rows in
    // place of 300, Y doubles from about 118 to 236.
    host_.Show(MakeFrame({800, 300}, Solid(0), {4, 3}).Get());
    EXPECT_NEAR(host_.GetParam(L"CARETX").dblVal, x, 0.01);
    host_.Show(MakeFrame({400, 600}, Solid(0), {4, 3}).Get());
    EXPECT_NEAR(host_.GetParam(L"CARETY").dblVal, 2 * y, 0.01);
}

TEST_F(AddParam, TrackTextRotatableGivesTheUprightBoxOrLeavesTheValueAlone) {
    host_.Show(MakeFrame({400, 600}, Solid(0), {4, 3}).Get());
    host_->BeginTrackRectangleRotatable(100, 100, 300, 200, 30, 0);
    for (const wchar_t* name : {L"TrackTextRotatable", L"caretx", L"Zoom"}) {
        // The 7 marks a value that was not written. The current track is no text, the second name
        // is in the wrong case and the third is not answered, yet the three calls return S_OK.
        Variant value(7);
        EXPECT_EQ(host_->GetAddParam(MakeBstr(name).get(), &value), S_OK);
        EXPECT_EQ(value.lVal, 7) << name;
    }

    BeginText(30);
    const Variant box = host_.GetParam(L"TrackTextRotatable");
    ASSERT_EQ(box.vt, VT_ARRAY | VT_R8);
    const auto* numbers = static_cast<const double*>(box.parray->pvData);
    // The text is turned by 30 degrees, but the box comes back as it was before turning. Pointwise
    // also compares the lengths, so the array must hold exactly four numbers.
    EXPECT_THAT(std::vector(numbers, numbers + box.parray->rgsabound[0].cElements),
                testing::Pointwise(testing::DoubleNear(1e-6), {100, 100, 300, 200}));
}

}  // namespace

/*
 * Checks the ticks and labels calculated for a ruler, without drawing anything. An axis holds the
 * side, the length in pixels, the position of zero and the zoom, and each kind of scale turns it
 * into marks. Labels and Ticks reduce those marks to a string or a sorted set that can be
 * compared.
 */
#include "rendering/view/rulers/ruler_scales.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <set>

namespace ImageRendering {
namespace {

using enum RulerSide;
using testing::ElementsAre;

// As "text@position".
std::wstring Labels(const RulerMarks& marks) {
    std::wstring list;
    for (const auto& [position, text] : marks.labels) {
        list += (list.empty() ? L"" : L" ") + text + L"@" + std::to_wstring(position);
    }
    return list;
}

// Lengths are compared exactly, since they tell the kinds of tick apart. The set sorts the
// positions and drops duplicates.
std::set<float> Ticks(const RulerMarks& marks, float length) {
    std::set<float> positions;
    for (const RulerTick& tick : marks.ticks) {
        if (tick.length == length) positions.insert(tick.position);
    }
    return positions;
}

TEST(RulerScales, LabelsFollowTheZoomAndTheOrigin) {
    // A label stands at origin plus value times zoom: with origin 202 and zoom 5, -20 is at 102.
    // At zoom 0.12 five inches take 57.6 pixels and only tens are labelled, while at 0.121 they
    // take 58.08 and 5 appears as well.
    const std::pair<RulerMarks, const wchar_t*> cases[] = {
        {PixelMarks({kTop, 250, 0, 1}), L"100@100 200@200"},
        {PixelMarks({kTop, 250, 0, 3}), L"33@99 66@198"},
        {PixelMarks({kTop, 250, 0, 0.5}), L"200@100 400@200"},
        {PixelMarks({kTop, 300, 250, 1}), L"-200@50 -100@150 0@250"},
        {PixelMarks({kTop, 250, 0, 101}), L"1@101 2@202"},
        {PixelMarks({kTop, 150, -3e9 + 20, 1}), L"3000000000@20 3000000100@120"},
        {CustomUnitMarks({kLeft, 250, 20, 2}, 100, 0.5), L"0.00@20 0.50@120 1.00@220"},
        {CentimeterMarks({kTop, 200, 100, 1}, 96), L"-2@25 0@100 2@175"},
        {CentimeterMarks({kTop, 200, 0, 2}, 96), L"1@74 2@148"},
        {CentimeterMarks({kTop, 100, 0, 0.01}, 96), L"200@75"},
        {InchMarks({kTop, 200, 0, 0.05}, 96), L"20@96 40@192"},
        {InchMarks({kTop, 130, 0, 0.12}, 96), L"10@115"},
        {InchMarks({kTop, 130, 0, 0.121}, 96), L"5@58 10@116"},
        {PixelMarks({kLeft, 100, 202, 5}), L"-20@102"},
        // Where the major ticks leave no gap, no label could be seen.
        {CentimeterMarks({kTop, 100, 0, 1e-9}, 96), L""},
        // A vertical metric ruler has no label in either corner.
        {InchMarks({kTop, 215, 15, 1}, 96), L"0@15 1@111 2@207"},
        {InchMarks({kRight, 215, 15, 1}, 96), L"1@111"},
    };
    for (const auto& [marks, expected] : cases) EXPECT_EQ(Labels(marks), expected);
}

TEST(RulerScales, LinearTicksFillTheStepsAndLeadUpToThem) {
    const RulerMarks top = PixelMarks({kTop, 75, 235.5, 1});
    // The large tick stands at 35, cut from 235.5 - 200. Ticks leading up to it keep the half
    // pixel and are slightly longer, while those after it count on from 35.
    EXPECT_THAT(Ticks(top, 3.75), ElementsAre(5.5, 15.5, 25.5, 35.5));
    EXPECT_THAT(Ticks(top, 3), ElementsAre(45, 55, 65, 75));
    EXPECT_THAT(Ticks(top, 15), ElementsAre(35));
    EXPECT_THAT(Ticks(PixelMarks({kLeft, 55, 40, 1}), 3), ElementsAre(10, 20, 30, 40, 50));
    // At zoom 12 each image pixel gets a tick, and the first one inside the ruler is at -73 + 7 *
    // 12 = 11.
    EXPECT_THAT(Ticks(PixelMarks({kTop, 40, -73, 12}), 3), ElementsAre(11, 23, 35));
    EXPECT_THAT(Ticks(CustomUnitMarks({kTop, 200, 0, 1}, 100, 0.5), 3), ElementsAre(50, 150));
}

TEST(RulerScales, MetricStepsAreDividedIntoTen) {
    const RulerMarks marks = InchMarks({kTop, 130, 80, 1}, 96);
    EXPECT_THAT(Ticks(marks, 2), ElementsAre(33, 43, 52, 62, 71, 80, 89, 99, 108, 118));
    // The tick at five tenths is longer than its neighbours: 80 + 48 = 128.
    EXPECT_THAT(Ticks(marks, 8), ElementsAre(23, 128));
    EXPECT_THAT(Ticks(marks, 15), ElementsAre(80));
}

// A step that shrinks to zero, overflows or is not a number could otherwise produce marks without
// end. The limit is 25 marks for each pixel of length, whatever the zoom, origin or unit.
TEST(RulerScales, TheMarksAreBoundedByTheRulersLength) {
    constexpr int kExtent = 200;
    for (const double zoom : {DBL_TRUE_MIN, 1e-300, 1e-9, 0.6, 1.0, 101.0, 1e9, 1e300, HUGE_VAL}) {
        for (const double origin :
             {0.0, 50.0, 1e9, -1e9, 1e17, -1e17, 1e300, -1e300, HUGE_VAL, double{NAN}}) {
            for (const RulerSide side : {kTop, kLeft}) {
                const RulerAxis axis{side, kExtent, origin, zoom};
                for (const RulerMarks& marks :
                     {PixelMarks(axis), CentimeterMarks(axis, 96), InchMarks(axis, 0),
                      CustomUnitMarks(axis, -5, 0), CustomUnitMarks(axis, 3, -1),
                      CustomUnitMarks(axis, INT_MAX, 0)}) {
                    ASSERT_LE(marks.ticks.size() + marks.labels.size(), 25u * kExtent)
                        << zoom << ' ' << origin;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ImageRendering

/*
 * Pins how numbers are read from loose text and written back. The readers take the longest leading
 * number and fall back to 0, and the writers use six decimals for reals.
 */
#include "xml/number_text.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace XmlUtils {
namespace {

using testing::ElementsAre;

// ParseInt reads digits by itself and does not round ParseDouble's result: 25e-1 is 2.5 as a real
// but 25 as an integer. Integers stop at INT_MAX, reals overflow to infinity.
TEST(NumberText, ReadsTheLeadingNumberAndIgnoresTheRest) {
    const struct {
        const wchar_t* text;
        double real;
        int integer;
    } cases[] = {
        {L"", 0, 0},
        {L" \t\n-12.75px", -12.75, -12},
        {L"+0.1", 0.1, 0},
        {L".5", 0.5, 0},
        {L"7.", 7, 7},
        {L"1,5", 1, 1},
        {L"1.5E2", 150, 1},
        {L"25e-1", 2.5, 25},
        {L"3e+", 3, 3},
        {L"+-3", 0, 0},
        {L"0x1F", 0, 0},
        {L"nan", 0, 0},
        {L"inf", 0, 0},
        {L"99999999999999999999", 1e20, INT_MAX},
        {L"-2147483648", INT_MIN, INT_MIN},
        {L"-1e99999999999", -HUGE_VAL, -1},
        {L"1000e-999", 0, 1000},
        {L"0e999", 0, 0},
    };
    for (const auto& [text, real, integer] : cases) {
        EXPECT_EQ(ParseDouble(text), real) << text;
        EXPECT_EQ(ParseInt(text), integer) << text;
    }
}

TEST(NumberText, ColoursMayBeSignedOrUnsigned) {
    // 4294967294 is 2^32 - 2, which is -2 in 32 signed bits.
    EXPECT_EQ(ParseColor(L"4294967294"), -2);
    EXPECT_EQ(ParseColor(L"-2.9"), -2);
    // The exponent counts here, and a value beyond 32 bits gives 0 instead of a limit.
    EXPECT_EQ(ParseColor(L"1e300"), 0);
}

TEST(NumberText, OnlyWhiteSpaceSeparatesAList) {
    // "1,2" is one item that reads as 1, and "x" keeps its place as 0.
    EXPECT_THAT(ParseNumberList(L"  1,2   x 3\t4\r\n5\n6 "), ElementsAre(1, 0, 3, 4, 5, 6));
    EXPECT_THAT(ParseNumberList(L"  "), ElementsAre());
}

TEST(NumberText, NoValueIsTooLongToWrite) {
    EXPECT_EQ(FormatNumberList(std::array{12.5, -1.0 / 3}), L"12.500000 -0.333333");
    EXPECT_EQ(FormatInt(INT_MIN), L"-2147483648");
    // -DBL_MAX has 309 digits before the point, all needed for the exact way back.
    EXPECT_THAT(FormatDouble(-DBL_MAX), testing::EndsWith(L".000000"));
    EXPECT_EQ(ParseDouble(FormatDouble(-DBL_MAX)), -DBL_MAX);
}

}  // namespace
}  // namespace XmlUtils

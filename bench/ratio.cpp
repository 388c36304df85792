/*
 * Runs two pieces of work alternately, takes the median wall-clock time of each and checks their
 * ratio with a gtest expectation.
 */
#include "ratio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace Benchmark {
namespace {

double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    // Of 41 times this is the one at index 20, so a few slow rounds do not count. An even number
    // gives the upper of the two middle ones, and there must be at least one.
    return times[times.size() / 2];
}

}  // namespace

void ExpectRatio(std::string_view name, double limit, const Work& subject, const Work& baseline, int rounds) {
    std::vector<double> subjectTimes;
    std::vector<double> baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        subjectTimes.push_back(MillisecondsOf(subject));
        baselineTimes.push_back(MillisecondsOf(baseline));
    }
    const double ratio = Median(subjectTimes) / Median(baselineTimes);
    std::printf("%-64s %6.2f  (limit %5.2f; %.2f ms / %.2f ms)\n", std::string(name).c_str(), ratio, limit,
                Median(subjectTimes), Median(baselineTimes));
    // EXPECT lets the test go on, so later ratios are still measured.
    EXPECT_LE(ratio, limit) << name;
}

}  // namespace Benchmark

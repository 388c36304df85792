#include <cstdio>
#include <cstdlib>

#include "hostile/hostile_host.h"
#include "hostile/resource_probe.h"

using namespace Testing;

namespace {

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

void Attack(unsigned seed, int steps) {
    HostileHost host(seed);
    for (int step = 0; step < steps; ++step) {
        const DWORD start = GetTickCount();
        const char* action = host.Step();
        if (GetTickCount() - start > Setting("HOSTILE_SLOW", 100000) * 1U)
            std::printf("seed %u step %d %s %lu ms\n", seed, step, action, GetTickCount() - start),
                std::fflush(stdout);
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed << ", step " << step << ": " << action;
    }
}

// For a long run, set HOSTILE_ROUNDS; each round has the next seed, from HOSTILE_SEED on.
TEST(HostileHost, BreaksNothingAndLeavesNothingBehind) {
    constexpr int kStepsPerRound = 2000;
    const int firstSeed = Setting("HOSTILE_SEED", 1);
    const int rounds = Setting("HOSTILE_ROUNDS", 2);

    // The system and the run-time keep a few things for good once they have been used.
    const HeapProbe heap;
    Attack(0, kStepsPerRound);
    const int blocks = heap.Blocks();
    const int gdiObjects = CountGdiObjects();

    for (int seed = firstSeed; seed < firstSeed + rounds && !HasFailure(); ++seed) {
        if (rounds > 2) std::fprintf(stderr, "seed %d\n", seed);  // for when the process dies
        Attack(seed, kStepsPerRound);
        EXPECT_EQ(heap.Blocks(), blocks) << "seed " << seed;
        EXPECT_LE(CountGdiObjects(), gdiObjects) << "seed " << seed;
        EXPECT_TRUE(AllLibrariesCanUnload()) << "seed " << seed;
    }
}

}  // namespace

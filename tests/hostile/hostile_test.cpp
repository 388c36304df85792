#include <cstdio>
#include <cstdlib>

#include "hostile/hostile_host.h"
#include "hostile/resource_probe.h"

using namespace Testing;

namespace {

constexpr int kStepsPerRound = 2000;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// A long run tells where it is, in case the process dies, and points out steps that a user would wait for.
void Attack(unsigned seed, bool reportsProgress = false) {
    constexpr DWORD kSlowMs = 1000;
    if (reportsProgress) std::fprintf(stderr, "seed %u\n", seed);
    HostileHost host(seed);
    for (int step = 0; step < kStepsPerRound; ++step) {
        const DWORD start = GetTickCount();
        const char* action = host.Step();
        const DWORD elapsed = GetTickCount() - start;
        if (reportsProgress && elapsed > kSlowMs)
            std::fprintf(stderr, "step %d: %s took %lu ms\n", step, action, elapsed);
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed << ", step " << step << ": " << action;
    }
}

// For a long run, set HOSTILE_ROUNDS. Each round has the next seed, from HOSTILE_SEED on.
TEST(HostileHost, BreaksNothingAndLeavesNothingBehind) {
    const int firstSeed = Setting("HOSTILE_SEED", 1);
    const int rounds = Setting("HOSTILE_ROUNDS", 3);
    const HeapProbe heap;
    for (int seed = firstSeed; seed < firstSeed + rounds && !HasFailure(); ++seed) {
        Attack(seed, std::getenv("HOSTILE_ROUNDS"));
        EXPECT_TRUE(AllLibrariesCanUnload()) << "seed " << seed;
    }

    // The system caches cursors, fonts and device contexts, and the run-time its locks. A round that they
    // have seen before adds to none of that, so whatever it leaves behind has leaked.
    const int blocks = heap.Blocks();
    const int gdiObjects = CountGdiObjects();
    const int systemBlocks = CountProcessHeapBlocks();
    Attack(firstSeed + rounds - 1);
    EXPECT_EQ(heap.Blocks(), blocks);
    EXPECT_LE(CountGdiObjects(), gdiObjects);
    // Strings, GDI+ objects and DOM nodes live there, next to the system's own comings and goings.
    EXPECT_LT(CountProcessHeapBlocks() - systemBlocks, 50);
    // Over all rounds, no more than those few locks.
    EXPECT_LT(blocks, 30);
}

}  // namespace

/*
 * Replaces the global operator new so that one chosen allocation throws, and moves that failure
 * one allocation further in each round. The counter is shared by all threads.
 */
#include "support/failing_allocation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/error.h"

namespace {

// Counts down to the allocation that fails. At 0, none does.
std::atomic<int> allocationsToFailure = 0;

}  // namespace

void* operator new(std::size_t size) {
    // Set to 3, the counter lets two allocations pass and fails the third, then stays at 0 so that
    // later ones succeed.
    const bool fails = allocationsToFailure > 0 && --allocationsToFailure == 0;
    void* memory = fails ? nullptr : std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

void Testing::FailEachAllocation(const std::function<void()>& work, const std::function<void()>& check) {
    for (int failing = 1; !testing::Test::HasFailure(); ++failing) {
        allocationsToFailure = failing;
        const HRESULT result = Platform::Guard(work);
        // Disarms the counter before the test macros allocate; a remainder means that the work
        // finished before reaching the chosen allocation.
        const bool hasFailed = allocationsToFailure.exchange(0) == 0;

        SCOPED_TRACE(testing::Message() << "allocation " << failing);
        EXPECT_EQ(result, hasFailed ? E_OUTOFMEMORY : S_OK);
        if (!hasFailed) {
            EXPECT_GT(failing, 1) << "the work allocates nothing";
            return;
        }
        check();
    }
}

#pragma once

#include <windows.h>

namespace Testing {

// Counts the GDI objects of this process.
int CountGdiObjects();

// Counts the blocks in all of its heaps, whoever allocated them.
int CountProcessHeapBlocks();

// Stands between scenara5.dll and the allocators that it imports, to count its heap blocks and to refuse
// them. Only one probe can live at a time.
class HeapProbe {
public:
    enum class Failure { kOnce, kFromThenOn };

    HeapProbe();
    HeapProbe(const HeapProbe&) = delete;
    HeapProbe& operator=(const HeapProbe&) = delete;
    ~HeapProbe();

    // Allocated minus freed, since the probe was made.
    int Blocks() const;
    // The largest block that was asked for since the last call.
    size_t TakeLargest();

    // Lets `successes` allocations through and refuses the next.
    void FailAfter(int successes, Failure failure);
    // Answers whether any allocation was refused.
    bool StopFailing();

private:
    HMODULE library_;
};

// Whether no object of the three libraries is alive.
bool AllLibrariesCanUnload();

}  // namespace Testing

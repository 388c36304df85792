#pragma once

#include <functional>

namespace Testing {

// Runs the work with its first allocation failing, then with its second, and so on, until a run gets through.
// Each failed run must end in E_OUTOFMEMORY, and is followed by the check. This reaches the code that is
// linked into the test program, not the registered library.
void FailEachAllocation(const std::function<void()>& work, const std::function<void()>& check);

}  // namespace Testing

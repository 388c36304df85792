#pragma once

#include <functional>
#include <string_view>

namespace Benchmark {

using Work = std::function<void()>;

// Times the two in turns, so that both meet the same machine, and prints the ratio of their medians. A ratio
// above the limit fails the benchmark.
void ExpectRatio(std::string_view name, double limit, const Work& subject, const Work& baseline,
                 int rounds = 41);

}  // namespace Benchmark

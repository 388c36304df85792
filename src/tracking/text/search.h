#pragma once

#include <algorithm>
#include <cstddef>

namespace Tracking {

// The first value in [low, high) for which `holds` is true, or `high`. It must stay true from there on.
// The search spreads out from the guess, so a good guess costs two tests and nothing far beyond it is tried.
template <typename Predicate>
size_t FirstWhere(size_t low, size_t high, size_t guess, Predicate holds) {
    for (size_t step = 1; low < high; step *= 2) {
        if (guess < low || guess >= high) guess = low + (high - low) / 2;
        if (holds(guess)) {
            high = guess;
            guess -= std::min(step, guess);
        } else {
            low = guess + 1;
            guess += std::min(step, high - guess);
        }
    }
    return low;
}

}  // namespace Tracking

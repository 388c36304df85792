#pragma once

#include <algorithm>
#include <climits>

namespace Platform {

// Truncates toward zero. What lies beyond ±limit becomes that limit and NaN becomes 0, so any double that
// a host can send is safe here.
constexpr int SaturateToInt(double value, int limit = INT_MAX) {
    if (value != value) return 0;
    return static_cast<int>(std::clamp<double>(value, -limit, limit));
}

}  // namespace Platform

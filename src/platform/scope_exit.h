#pragma once

#include <utility>

namespace Platform {

// Runs an action when the scope is left, by whichever way.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Gives a variable another value until the returned guard goes.
template <typename T>
auto ScopedValue(T& variable, T value) {
    return ScopeExit(
        [&variable, previous = std::exchange(variable, std::move(value))] { variable = previous; });
}

}  // namespace Platform

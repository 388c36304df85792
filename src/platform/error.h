#pragma once

#include <windows.h>

#include <exception>
#include <type_traits>

#include "platform/floating_point.h"

namespace Platform {

// A failed HRESULT on its way up to the error boundary.
class ComError : public std::exception {
public:
    explicit ComError(HRESULT result) : result_(result) {}

    HRESULT Result() const { return result_; }
    const char* what() const noexcept override { return "COM error"; }

private:
    HRESULT result_;
};

inline void ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw ComError(result);
}

// The target of a pointer that a caller of a COM method must not leave null.
template <typename T>
T& Required(T* pointer) {
    if (!pointer) throw ComError(E_POINTER);
    return *pointer;
}

// Only for use inside a catch block.
HRESULT ResultOfCurrentException() noexcept;

// The error boundary: every COM method, window procedure and thread runs its body through it, so that no
// exception reaches the host and none of the host's floating-point traps reaches the body. A body that
// returns nothing succeeds with S_OK.
template <typename Body>
HRESULT Guard(Body&& body) noexcept {
    const MaskedFloatingPoint masked;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ResultOfCurrentException();
    }
}

// The whole of a COM method that hands out a plain value.
template <typename T>
HRESULT Answer(T value, T* result) {
    return Guard([&] { Required(result) = value; });
}

}  // namespace Platform

#pragma once

// The floating-point unit is the host's. Delphi, C++Builder and Lazarus run it with traps unmasked, while
// this library, GDI+ and the graphics drivers all count on infinities and NaNs.

#include <cstdint>

namespace Platform {

// The modes and flags of the x87 and the SSE unit.
class FloatingPointState {
public:
    // Takes the thread's state, and leaves it with every trap masked and rounding to nearest.
    void SaveAndMask();
    // Drops whatever flags have been raised since.
    void Restore() const;

private:
    std::uint32_t x87_[7] = {};  // as fnstenv lays it out
    std::uint32_t sse_ = 0;
};

// Masks the traps for as long as it lives. Every way into the library has one.
class MaskedFloatingPoint {
public:
    MaskedFloatingPoint();
    MaskedFloatingPoint(const MaskedFloatingPoint&) = delete;
    MaskedFloatingPoint& operator=(const MaskedFloatingPoint&) = delete;
    ~MaskedFloatingPoint();

private:
    FloatingPointState callers_;
};

// Gives the host its own state back for the length of an event. What the handler changes in it stays.
class HostFloatingPoint {
public:
    HostFloatingPoint();
    HostFloatingPoint(const HostFloatingPoint&) = delete;
    HostFloatingPoint& operator=(const HostFloatingPoint&) = delete;
    ~HostFloatingPoint();

private:
    FloatingPointState* hosts_;
};

}  // namespace Platform

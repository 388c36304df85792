#pragma once

#include <xmmintrin.h>

#include <cstdint>
#include <ostream>

namespace Testing {

// The floating-point unit as a host sees it. Whether a result was rounded is left out: that flag is up after
// almost any arithmetic.
struct FloatingPointUnit {
    std::uint16_t x87Modes;
    std::uint16_t x87Flags;
    unsigned sse;

    static FloatingPointUnit Now() {
        constexpr unsigned kRoundingFlags = 0x32;
        std::uint16_t modes = 0;
        std::uint16_t status = 0;
        asm volatile("fnstcw %0; fnstsw %1" : "=m"(modes), "=m"(status));
        return {modes, static_cast<std::uint16_t>(status & 0xFF & ~kRoundingFlags),
                _mm_getcsr() & ~kRoundingFlags};
    }

    void Install() const {
        asm volatile("fnclex; fldcw %0" : : "m"(x87Modes));
        _mm_setcsr(sse);
    }

    bool operator==(const FloatingPointUnit&) const = default;
    friend void PrintTo(const FloatingPointUnit& unit, std::ostream* out) {
        *out << std::hex << unit.x87Modes << ' ' << unit.x87Flags << ' ' << unit.sse;
    }
};

// Invalid operations, divisions by zero and overflows trap, as in a Delphi program.
inline constexpr FloatingPointUnit kTrapping{0x1372, 0, 0x1900};

class UnmaskedTraps {
public:
    UnmaskedTraps() { kTrapping.Install(); }
    UnmaskedTraps(const UnmaskedTraps&) = delete;
    UnmaskedTraps& operator=(const UnmaskedTraps&) = delete;
    ~UnmaskedTraps() { before_.Install(); }

private:
    const FloatingPointUnit before_ = FloatingPointUnit::Now();
};

}  // namespace Testing

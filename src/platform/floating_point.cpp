#include "platform/floating_point.h"

#include <windows.h>

#include <xmmintrin.h>

namespace Platform {
namespace {

constexpr std::uint16_t kMaskedX87 = 0x037F;
constexpr std::uint32_t kMaskedSse = 0x1F80;

// Where each thread has put the host's state aside; null while the host has it. Not a thread_local, which
// the run-time allocates on first use, ending the process when it cannot.
class HostStateSlot {
public:
    HostStateSlot() = default;
    HostStateSlot(const HostStateSlot&) = delete;
    HostStateSlot& operator=(const HostStateSlot&) = delete;
    ~HostStateSlot() { TlsFree(index_); }

    FloatingPointState* Get() const { return static_cast<FloatingPointState*>(TlsGetValue(index_)); }
    void Set(FloatingPointState* state) const { TlsSetValue(index_, state); }

private:
    const DWORD index_ = TlsAlloc();
};

const HostStateSlot kHostState;

}  // namespace

// The instructions that load x87 state would deliver a pending trap, so the flags are cleared before them.
void FloatingPointState::SaveAndMask() {
    asm volatile("fnstenv %0; fnclex; fldcw %1" : "=m"(x87_) : "m"(kMaskedX87));
    sse_ = _mm_getcsr();
    _mm_setcsr(kMaskedSse);
}

void FloatingPointState::Restore() const {
    asm volatile("fnclex; fldenv %0" : : "m"(x87_));
    _mm_setcsr(sse_);
}

MaskedFloatingPoint::MaskedFloatingPoint() {
    callers_.SaveAndMask();
    if (!kHostState.Get()) kHostState.Set(&callers_);
}

MaskedFloatingPoint::~MaskedFloatingPoint() {
    if (kHostState.Get() == &callers_) kHostState.Set(nullptr);
    callers_.Restore();
}

HostFloatingPoint::HostFloatingPoint() : hosts_(kHostState.Get()) {
    kHostState.Set(nullptr);
    if (hosts_) hosts_->Restore();
}

HostFloatingPoint::~HostFloatingPoint() {
    if (hosts_) hosts_->SaveAndMask();
    kHostState.Set(hosts_);
}

}  // namespace Platform

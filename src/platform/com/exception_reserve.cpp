#include "platform/com/exception_reserve.h"

#include <cxxabi.h>

#include <utility>

namespace {

bool refuseNextBlock = false;

}  // namespace

// The linker sends the library's calls of malloc through here: the reserve is only reached when one fails.
// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" void* __real_malloc(size_t size);

extern "C" void* __wrap_malloc(size_t size) {
    return refuseNextBlock && std::exchange(refuseNextBlock, false) ? nullptr : __real_malloc(size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace Platform {

void PrepareExceptionReserve() {
    refuseNextBlock = true;
    abi::__cxa_free_exception(abi::__cxa_allocate_exception(1));
}

void PrepareThreadForExceptions() {
    [[maybe_unused]] const void* volatile state = abi::__cxa_get_globals();
}

}  // namespace Platform

#pragma once

// Reporting a lack of memory must not need any. The C++ run-time keeps a reserve for such exceptions, but
// allocates the reserve's lock and each thread's exception state on first use, and ends the process when it
// cannot. These two use them while there is still memory.

namespace Platform {

// Once, while the library is being loaded.
void PrepareExceptionReserve();

// On each thread that calls into the library.
void PrepareThreadForExceptions();

}  // namespace Platform

/*
 * Translates the exception being handled into an HRESULT by rethrowing it and matching its type,
 * which is how Guard reports failures.
 */
#include "platform/error.h"

#include <new>
#include <stdexcept>

namespace Platform {

HRESULT ResultOfCurrentException() noexcept {
    try {
        throw;
    } catch (const ComError& error) {
        return error.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        // A container asked to grow beyond its maximum size counts as lack of memory.
        return E_OUTOFMEMORY;
    } catch (const std::out_of_range&) {
        return E_INVALIDARG;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace Platform

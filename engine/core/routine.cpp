/*
 * Rethrows the current exception to log its message, and sets `failed` so that the scheduler ends
 * the whole task.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

}  // namespace engine

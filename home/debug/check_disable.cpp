/*
 * Logs an object's name and the call stack whenever this component is disabled, so the log shows
 * which call chain led there.
 */
#include "home/debug/check_disable.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

std::string CheckDisable::CurrentStack() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // One free releases the whole array, strings included. On failure it is null and the loop is
    // skipped.
    std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                       &std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i) stack += std::string("\n  ") + names.get()[i];
    return stack;
}

void CheckDisable::OnDisable() {
    engine::Log::Debug("CheckDisable:: ", gameObject()->name(), " was disabled", CurrentStack());
}

}  // namespace lastwall

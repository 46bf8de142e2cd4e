#pragma once

#include <time.h>

namespace bench {

// The CPU time of the calling thread: a busy machine that takes the processor away from it
// does not count.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench

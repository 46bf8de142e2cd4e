#pragma once

#include <csignal>

namespace engine {

// While one is alive, SIGTERM and SIGINT end the program's loop the way a closed window does, so
// the quit callbacks run and nothing waiting to be written is lost. Each handler resets itself:
// a second signal of the same kind ends the process at once.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal received since the handlers were installed, or 0.
    static int Received();

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace engine

/*
 * Installs handlers that only store the signal's number in a flag, which the game loop polls, and
 * puts the previous handlers back on destruction.
 */
#include "engine/core/stop_signals.h"

namespace engine {

namespace {
volatile std::sig_atomic_t received = 0;

void Remember(int signal) {
    received = signal;
}
}  // namespace

StopSignals::StopSignals() {
    // Forgets a signal left from an earlier run, which would end this one.
    received = 0;
    struct sigaction action {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::Received() {
    return received;
}

}  // namespace engine

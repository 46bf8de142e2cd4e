#pragma once

#include <functional>

namespace engine {

// The process's worker threads. Each one is joined before the program ends: the last runtime's
// end asks the running ones to stop (Stopping() turns true and every registered wake-up runs),
// then waits for them, so no thread outlives the game's exit.
class Workers {
public:
    // Runs `work` on a new worker thread.
    static void Start(std::function<void()> work);
    // True while the workers are being stopped; long work checks it and gives up.
    static bool Stopping();
    // Stops and joins every worker; new workers may start afterwards.
    static void StopAll();

    // While it lives, `wake` runs when the workers are asked to stop (from the stopping thread,
    // never after the waker's end): a worker blocked in a wait wakes up to see Stopping().
    class Waker {
    public:
        explicit Waker(std::function<void()> wake);
        ~Waker();
        Waker(const Waker&) = delete;
        Waker& operator=(const Waker&) = delete;

    private:
        std::function<void()> wake_;
    };
};

}  // namespace engine

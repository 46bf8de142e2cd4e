#pragma once

#include <functional>
#include <vector>

namespace engine::detail {

// Process-wide queue behind MainThread::Post and Delay: worker threads may outlive a runtime,
// so the queue does not belong to one.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs at real time `due` of the runtime that drains the queue.
    static void PostAt(double due, std::function<void()> work);
    // The work posted so far and the timers due at `now`, in posting order.
    static std::vector<std::function<void()>> TakeDue(double now);
    static void Clear();
};

}  // namespace engine::detail

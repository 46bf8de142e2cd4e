#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread: it runs at the start of a later frame, never inside the call
// that posted it. Safe to call from any thread.
class MainThread {
public:
    static void Post(std::function<void()> work);
};

}  // namespace engine

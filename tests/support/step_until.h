#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/runtime.h"

namespace lastwall::testing {

// Steps frames until `done` holds, giving worker threads wall-clock time between frames
// (headless frames take none). False when it still does not hold after 10 s.
inline bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace lastwall::testing

#pragma once

namespace engine {

// The clocks of a runtime: the frame advances them, the Time facade and the runtime's parts read
// them.
struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inPhysicsStep = false;
    int targetFrameRate = -1;
};

}  // namespace engine

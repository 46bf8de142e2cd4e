/*
 * Reads and sets the current runtime's clocks, switching time and deltaTime to the fixed clock
 * during a physics step. A runtime must exist.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {

namespace {
TimeState& T() {
    return Runtime::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return T().inPhysicsStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // A step of zero or less falls back to 0.02, because PhysicsSteps would never catch up with
    // such a step.
    T().fixedDeltaTime = seconds > 0 ? seconds : 0.02f;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return T().inPhysicsStep ? T().fixedTime : T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeAsDouble() {
    return T().realtime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0: game time can stop but not run backwards.
    T().timeScale = scale < 0 ? 0 : scale;
}
int Time::frameCount() {
    return T().frameCount;
}

namespace detail {
// Follows the fixed clock inside a physics step, unlike RealNow.
double ScaledNow() {
    return Time::timeAsDouble();
}
double RealNow() {
    return Time::realtimeAsDouble();
}
}  // namespace detail

}  // namespace engine

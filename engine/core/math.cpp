/*
 * Reads Euler angles back from quaternions, measures angles between vectors and steps a damped
 * spring. EulerAngles takes its y from EulerY, so both must keep the same threshold for the poles.
 */
#include "engine/core/math.h"

namespace engine {

namespace {
// Maps into [0, 360): -90 gives 270, 725 gives 5, and 359.9996 gives 0, so rounding just under a
// full turn reads as none.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0;
    return d;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    float ex, ez;
    // Looking straight up or down, y and z turn about the same line, so z is set to 0 and EulerY
    // takes the whole turn. This also keeps a sinX rounded past 1 out of asin.
    if (std::abs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), EulerY(), Wrap360(ez)};
}

float Quat::EulerY() const {
    float sinX = 2.0f * (w * x - y * z);
    float ey = std::abs(sinX) >= 0.9999f
                   ? std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z))
                   : std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    return Wrap360(ey * kRad2Deg);
}

float Vec2::Angle(Vec2 a, Vec2 b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < 1e-12f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRad2Deg;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that keeps the step stable for any frame time.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

}  // namespace engine

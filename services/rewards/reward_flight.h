#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace lastwall {

// The reward window's world space: points such as (0, -2, 0) are measured in `space` (the
// window's frame); none means the engine's world.
inline engine::Vec3 WindowToWorld(const engine::Transform* space, engine::Vec3 point) {
    return space ? space->TransformPoint(point) : point;
}
inline engine::Vec3 WorldToWindow(const engine::Transform* space, engine::Vec3 point) {
    return space ? space->InverseTransformPoint(point) : point;
}

// A point of an icon's flight: the straight blend at t (held to 0..1) lifted by an arc of
// height 2 (window units).
inline engine::Vec3 FlightPoint(engine::Vec3 start, engine::Vec3 end, float t) {
    const float held = std::clamp(t, 0.0f, 1.0f);
    const float lift = std::sin(t * std::numbers::pi_v<float>) * 2;
    return engine::Vec3::Lerp(start, end, held) + engine::Vec3{0, 1, 0} * lift;
}

}  // namespace lastwall

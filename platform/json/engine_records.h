#pragma once

// JSON of the engine's vectors and rotations inside records: {"x":..,"y":..}, {"x":..,"y":..,
// "z":..} and {"x":..,"y":..,"z":..,"w":..}.

#include "engine/core/math.h"
#include "platform/json/record.h"

LASTWALL_RECORD_EXTERNAL(engine::Vec2, x, y)
LASTWALL_RECORD_EXTERNAL(engine::Vec3, x, y, z)
LASTWALL_RECORD_EXTERNAL(engine::Quat, x, y, z, w)

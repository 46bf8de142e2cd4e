#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Where a script's tap on an object lands (screen pixels, origin bottom left): the centre of a UI
// object's rectangle, else the centre of the object's renderer or collider seen through the main
// camera; none when the object has neither or there is no main camera for a world object.
std::optional<Vec2> ObjectScreenPoint(const GameObject& object);

}  // namespace engine

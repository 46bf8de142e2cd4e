#pragma once

#include "engine/core/game_object.h"

namespace lastwall {

// Adds the player profile to the scene being built, with what must sit beside it: the weapon,
// booster and defender stores that its first frame reads. The profile's object survives scene
// loads; the stores belong to the scene. Call it from the builder of the game's first scene.
// Returns the profile's object.
engine::GameObject* AddProfileObjects();

}  // namespace lastwall

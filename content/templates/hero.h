#pragma once

#include <vector>

#include "core/tables/item_types.h"
#include "engine/core/game_object.h"

namespace lastwall::content {

// The gun types that have a hero model: the battle's six firearms, bare hands and the room's
// cold weapons (brass knuckles are drawn by the bare-hands model).
const std::vector<GunType>& HeroGunTypes();

// The hero model of one gun type: skeleton with its animation set per gun type, hero view,
// unit model and the weapon (muzzle, tracer, enemy layer as target), inactive.
const engine::Template& HeroModelTemplate(GunType type);
// The pooled tracer of a shot: a streak on a kinematic trigger body.
const engine::Template& TracerTemplate();
// The pooled shell a shot ejects: thrown up and back, tumbling for half a second.
const engine::Template& ShellTemplate();

}  // namespace lastwall::content

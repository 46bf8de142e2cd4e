/*
 * Ties layer numbers 8, 9 and 10 to readable names in the engine's layer table.
 */
#include "battle/enemies/battle_layers.h"

#include "engine/physics/layer_mask.h"

namespace lastwall::battle_layers {

void NameLayers() {
    engine::LayerMask::SetLayerName(kGround, "Ground");
    engine::LayerMask::SetLayerName(kWall, "Wall");
    engine::LayerMask::SetLayerName(kEnemy, "Enemy");
}

}  // namespace lastwall::battle_layers

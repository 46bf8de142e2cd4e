#pragma once

namespace lastwall {

// The physics layers of the defence battle: enemies walk on the ground and stop at the wall.
namespace battle_layers {
constexpr int kGround = 8;
constexpr int kWall = 9;
constexpr int kEnemy = 10;
constexpr int Mask(int layer) {
    return 1 << layer;
}
// Names the layers for masks by name and log lines.
void NameLayers();
}  // namespace battle_layers

}  // namespace lastwall

#pragma once

#include "engine/core/component.h"

namespace lastwall {

// Keeps the home screen's energy bar and buy window, which the energy module carries from scene
// to scene, off the battle screen while the battle lives.
class EnergyDisplayHider : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lastwall

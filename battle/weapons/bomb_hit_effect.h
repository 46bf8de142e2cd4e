#pragma once

#include "engine/core/component.h"

namespace lastwall {

// An effect a thrown bomb put on an enemy: it goes when that enemy dies, so that an enemy taken
// from the pool again does not come back wearing it.
class BombHitEffect : public engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace lastwall

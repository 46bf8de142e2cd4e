#pragma once

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace lastwall {

class ScriptableBackgroundsObj;

// Shows the battle background of the levels passed (from the run's level setup) on its own
// sprite renderer, stretched sideways by the entry's scale, each time it is enabled.
class UpdateBackground : public engine::Component {
public:
    void OnEnable() override;
};

// The same choice from a backgrounds asset, by the level set in the scene, on its first frame.
class UpdateBackgroundNew : public engine::Component {
public:
    const ScriptableBackgroundsObj* backgroundsObj = nullptr;
    engine::SpriteRenderer* backgroundSprite = nullptr;
    int currentlevelPlaying = 0;

    void Start() override;
};

}  // namespace lastwall

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The home-scene controller; there is none outside the home scene.
class MainMenuHomeScene : public engine::Component {
public:
    static inline engine::Handle<MainMenuHomeScene> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace lastwall

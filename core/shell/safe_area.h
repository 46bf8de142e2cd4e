#pragma once

#include "engine/core/component.h"

namespace lastwall {

// Fits its full-screen UI panel into the screen's safe area.
class SafeArea : public engine::Component {
public:
    void Start() override { UpdateSafeArea(); }
    void UpdateSafeArea();
    void UpdateSafeAreaInEditor() { UpdateSafeArea(); }
};

// An editor aid that must not reach the game: removes its own object.
class SafeAreaEmulation : public engine::Component {
public:
    void Awake() override;
};

}  // namespace lastwall

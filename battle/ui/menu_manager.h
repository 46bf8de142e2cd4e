#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The battle scene's menu manager, on the battle's menu canvas. Pooled floating texts are
// placed under it in every scene but the room scene.
class MenuManager : public engine::Component {
public:
    static inline engine::Handle<MenuManager> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace lastwall

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The battle manager of the defence scene; there is none outside it.
class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace lastwall

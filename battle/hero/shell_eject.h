#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lastwall {

// A shot's ejected shell: each time it appears it is thrown up and back and falls away; its
// flipbook tumbles it and puts it back in the pool at the end.
class ShellEject : public engine::Component {
public:
    engine::Vec2 throwVelocity{-1.6f, 3.2f};

    void OnEnable() override;
};

}  // namespace lastwall

#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace lastwall {

// Turns the image on its object into the hole of a tutorial hint: from its first frame it draws
// nothing, writes 1 into the stencil wherever its sprite is opaque and lets touches through.
class BlackMask_UI : public engine::Component {
public:
    void Start() override;

private:
    engine::Image* maskImage = nullptr;
};

}  // namespace lastwall

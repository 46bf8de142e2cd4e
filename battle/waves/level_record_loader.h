#pragma once

#include "engine/core/component.h"

namespace lastwall {

// Loads the level being played into the level holder on the scene's first frame, so its bonus
// is known; the wave manager takes this over when it joins the scene.
class LevelRecordLoader : public engine::Component {
public:
    void Start() override;
};

}  // namespace lastwall

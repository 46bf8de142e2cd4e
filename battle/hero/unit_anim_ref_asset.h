#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/hero/unit_anim_data.h"

namespace lastwall {

// The animation set of one zombie kind, filled once per run from the names of its skeleton's
// animations and events (shared by every unit of the kind).
struct UnitAnimRefAsset {
    std::vector<std::string> animList;
    std::vector<std::string> eventList;
    bool upData = true;
    UnitAnimData unitAnims;

    // Assigns each listed name to its field of `unitAnims` (later names win); runs once.
    void UpData();
};

}  // namespace lastwall

#pragma once

#include <vector>

#include "core/tables/unit_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The run-long holder of the battle's level data; here the enemy unit records by unit id.
class GameLevelSetup : public engine::Component {
public:
    static inline engine::Handle<GameLevelSetup> Instance;
    std::vector<UnitData> unitsInfoList;

    void Awake() override {
        if (!Instance) Instance = this;
    }
};

}  // namespace lastwall

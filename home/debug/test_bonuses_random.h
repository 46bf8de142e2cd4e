#pragma once

#include <vector>

#include "engine/core/component.h"

namespace lastwall {

// The drop simulator: rolls the enemy drop 100000 times with the remote chances and logs how
// often each weapon and booster came up.
class TestBonusesRandom : public engine::Component {
public:
    static constexpr int kRolls = 100000;
    std::vector<int> BoostersL = std::vector<int>(8, 0);
    std::vector<int> WeaponsL = std::vector<int>(8, 0);

    void Start() override;
    void GiveCoin();
    // An index from startNumber to bonusCount by weights falling 0.4 a step from index 0.
    static int GenerateRandomId(int startNumber, int bonusCount);
};

}  // namespace lastwall

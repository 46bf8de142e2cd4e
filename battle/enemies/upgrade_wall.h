#pragma once

#include <vector>

#include "engine/core/component.h"

namespace lastwall {

struct UpgradeWallStep {
    int price = 0;
    int health = 0;
};

// The wall's upgrade: the step reached and the health it gives, kept in two preference keys
// that nothing in the game writes, so the wall gets step 0's health.
class UpgradeWall : public engine::Component {
public:
    std::vector<UpgradeWallStep> UpgradeSteps;

    // "UpgradeWall" (0 when absent); −1 when it names no step.
    int CurrentUpgrade() const;
    void CurrentUpgrade(int value);
    // "UpgradeWallHealth", or step 0's health when absent; a stored value of 0 or less logs an
    // error and gives step 0's health.
    int UpgradeWallHealth() const;
    void UpgradeWallHealth(int value);
    void Upgrade();

private:
    int FirstStepHealth() const;
};

}  // namespace lastwall

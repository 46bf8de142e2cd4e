/*
 * Keeps the wall's upgrade step and its health under two separate preference keys. Upgrade moves
 * both on together, and reading the health falls back to the first step.
 */
#include "battle/enemies/upgrade_wall.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace lastwall {

namespace {
constexpr const char* kUpgradeKey = "UpgradeWall";
constexpr const char* kHealthKey = "UpgradeWallHealth";
}  // namespace

// With 3 steps a stored 2 is returned as it is, and 3 becomes -1. An empty list gives -1 for a
// stored 0.
int UpgradeWall::CurrentUpgrade() const {
    const int stored = engine::Prefs::GetInt(kUpgradeKey, 0);
    return stored >= static_cast<int>(UpgradeSteps.size()) ? -1 : stored;
}

void UpgradeWall::CurrentUpgrade(int value) {
    engine::Prefs::SetInt(kUpgradeKey, value);
}

int UpgradeWall::FirstStepHealth() const {
    if (UpgradeSteps.empty()) {
        engine::Log::Error("UpgradeWall:: no upgrade steps");
        return 0;
    }
    return UpgradeSteps[0].health;
}

int UpgradeWall::UpgradeWallHealth() const {
    // Tested first, so an absent key falls back without logging an error.
    if (!engine::Prefs::HasKey(kHealthKey)) return FirstStepHealth();
    const int stored = engine::Prefs::GetInt(kHealthKey, 0);
    if (stored <= 0) {
        engine::Log::Error("UpgradeWall:: stored ", kHealthKey, " ", stored,
                           " is not a health; using the first step's");
        return FirstStepHealth();
    }
    return stored;
}

void UpgradeWall::UpgradeWallHealth(int value) {
    engine::Prefs::SetInt(kHealthKey, value);
}

// From the last of 3 steps it stores 3 and leaves the health alone; CurrentUpgrade is then -1 and
// further calls do nothing.
void UpgradeWall::Upgrade() {
    const int current = CurrentUpgrade();
    if (current == -1) return;
    CurrentUpgrade(current + 1);
    if (current + 1 < static_cast<int>(UpgradeSteps.size()))
        UpgradeWallHealth(UpgradeSteps[static_cast<size_t>(current + 1)].health);
}

}  // namespace lastwall

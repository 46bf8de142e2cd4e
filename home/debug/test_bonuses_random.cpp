/*
 * Simulates kRolls bonus draws at start and logs how often each weapon and booster index came up.
 * Empty and coin draws are not counted.
 */
#include "home/debug/test_bonuses_random.h"

#include <string>

#include "core/settings/plr_remote_settings.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace lastwall {

void TestBonusesRandom::Start() {
    for (int i = 0; i < kRolls; ++i) GiveCoin();
    for (size_t i = 0; i < WeaponsL.size(); ++i)
        engine::Log::Debug("GiveCoin WeaponsL[", i, "]=", WeaponsL[i]);
    for (size_t i = 0; i < BoostersL.size(); ++i)
        engine::Log::Debug("GiveCoin BoostersL[", i, "]=", BoostersL[i]);
}

void TestBonusesRandom::GiveCoin() {
    const int r = engine::Random::Range(1, 1001);
    // The limits add up in thousandths. With chances of 20, 50 and 10 percent, r up to 200 gives
    // nothing, up to 700 coins, up to 800 a weapon, and the rest a booster.
    const float nothing = PlrRemoteSettings::chanceNothing * 10;
    const float coins = nothing + PlrRemoteSettings::chanceCoins * 10;
    const float weapons = coins + PlrRemoteSettings::chanceWeapons * 10;
    if (r <= nothing) return;
    if (r <= coins) {
        engine::Random::Range(PlrRemoteSettings::coinBonusGiveMin,
                              PlrRemoteSettings::coinBonusGiveMax);
        return;
    }
    // The lists end at index 7.
    const int last = static_cast<int>(WeaponsL.size()) - 1;
    if (r <= weapons) {
        ++WeaponsL[GenerateRandomId(1, last)];
        return;
    }
    // The bound comes from WeaponsL, so BoostersL must be at least as long.
    ++BoostersL[GenerateRandomId(0, last)];
}

int TestBonusesRandom::GenerateRandomId(int startNumber, int bonusCount) {
    // A single-precision constant one step below 0.4.
    constexpr float kFall = 0.39999998f;
    // Each weight is about 0.4 of the one before: 1, 0.4, 0.16 and so on, bonusCount + 1 in all.
    std::vector<float> weights{1};
    for (int k = 0; k < bonusCount; ++k) weights.push_back(weights.back() * kFall);
    float total = 0;
    for (float w : weights) total += w;
    const float r = engine::Random::Range(0.0f, total);
    float cumulative = 0;
    for (int i = startNumber; i < static_cast<int>(weights.size()); ++i) {
        cumulative += weights[i];
        if (cumulative > r) {
            engine::Log::Debug("GenerateRandomId ", i, " chance=", weights[i] / total * 100);
            return i;
        }
    }
    // Reached when r is not below the last running sum. With startNumber 1 that sum leaves out the
    // first weight, which total includes.
    return 1;
}

}  // namespace lastwall

#pragma once

#include <string>

namespace lastwall {

// The energy module's view of the game: shows rewards, plays sounds and lets a running tutorial
// advance. The module calls SetEnergyReward, CheckAndShowNextTutorial and SoundClick; the rest
// serve the game's own callers.
class IRewardGetter {
public:
    virtual ~IRewardGetter() = default;
    // Shows an energy reward; the count is already raised.
    virtual void SetEnergyReward(int amount, const std::string& localKey) = 0;
    virtual void SetGemsReward(int amount, const std::string& localKey) = 0;
    virtual void SetCoinsReward(int amount, const std::string& localKey) = 0;
    virtual void GiveReward(const std::string& type, int amount) = 0;
    virtual void CheckAndShowNextTutorial() = 0;
    virtual void SoundClick() = 0;
    virtual void ClaimRewardSound() = 0;
    virtual bool Get_ButtonSpendEnergyStatus() = 0;
};

}  // namespace lastwall

/*
 * Grants one energy point for an ad this button itself requested, then leaves the ad button
 * usable, where the base class would hide it.
 */
#include "services/ads/rewarded_ads_energy_button.h"

#include "engine/core/log.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

void RewardedAdsEnergyButton::OnAdShown() {
    if (!OwnsRequest()) return;
    OnAdShowComplete_Proceed();
    SetAdButtonInteractable(true);
    if (EnergyManager* energy = EnergyManager::Instance())
        energy->RefillEnergyIfNeeded(1, true);
    else
        engine::Log::Warning("RewardedAdsEnergyButton:: no EnergyManager to add the point");
}

}  // namespace lastwall

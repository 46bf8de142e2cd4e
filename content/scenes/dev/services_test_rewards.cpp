/*
 * Sets up the services of a developer scene and a column of buttons that call them by hand. The
 * service objects are made first and the buttons last, though the first three handlers look their
 * service up only when pressed. If that lookup finds nothing, the press ends in a log warning. The
 * update manager is the exception: it is made along with its two buttons, which hold on to it
 * directly.
 */
#include "content/scenes/dev/services_test_rewards.h"

#include <functional>
#include <string>

#include "content/templates/energy_manager.h"
#include "content/templates/reward_window.h"
#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/ads/ads_manager.h"
#include "services/device/app_update_manager_my.h"
#include "services/device/internet_checker.h"
#include "services/energy/energy_manager.h"
#include "services/rewards/rewards_manager_client.h"

namespace lastwall::content {

namespace {
// A column of buttons on the left of the developer panel, below the energy bar and clear of the
// dialogue's skip button and text box.
void AddButtons() {
    engine::Transform* panel = engine::GameObject::Find("/DevPanel")->transform();
    // The row counter lives inside the lambda and moves on with each call, so the order of the
    // calls is the order on screen. The first button sits at y = -132, the second at -228 and the
    // fifth at -516; a step of 96 against a height of 84 leaves a gap of 12.
    auto add = [panel, row = 0](const std::string& name, const std::string& label,
                                std::function<void()> action) mutable {
        MakeButton(panel, name, "Sprites/button_blue", label,
                   Place::At({0, 1}, {24, -132 - 96.0f * row++}, {230, 84}))
            ->onClick.AddListener(std::move(action));
    };
    add("EnergyReward", "+3 energy", [] {
        if (EnergyManager* energy = EnergyManager::Instance())
            energy->RefillEnergyIfNeeded(3, true);
        else
            engine::Log::Warning("ServicesTest:: no EnergyManager");
    });
    add("GemReward", "+5 gems", [] {
        if (RewardsManager_Client::Instance)
            RewardsManager_Client::Instance->SetGemsReward(5, "_ttlWinRewardUpdate");
        else
            engine::Log::Warning("ServicesTest:: no RewardsManager_Client");
    });
    add("Interstitial", "Interstitial", [] {
        if (AdsManager::Instance)
            AdsManager::Instance->ShowNormalAd(GameState::GoToGameOverWin);
        else
            engine::Log::Warning("ServicesTest:: no AdsManager");
    });
    // The update prompt's two test handlers, over the scene's own update manager.
    auto* update = engine::CreateObject("AppUpdateManagerMy")->AddComponent<AppUpdateManagerMy>();
    // Both handlers keep a copy of this handle and test it at each press, which a captured raw
    // pointer would not allow once the component was destroyed.
    engine::Handle<AppUpdateManagerMy> manager(update);
    add("UpdateOnly", "Update only", [manager] {
        if (manager) manager->Button_ShowWinUpdateOnly();
    });
    add("UpdateConfirm", "Update confirm", [manager] {
        if (manager) manager->Button_ShowWinUpdateConfirm();
    });
}
}  // namespace

void AddRewardAndAdServices() {
    AddEnergyManager(10);
    AddRewardClient(40);
    AddToast(50);
    engine::CreateObject("InternetChecker")->AddComponent<InternetChecker>();
    AddButtons();
}

}  // namespace lastwall::content

#include "home/menu/main_menu_home_scene.h"

#include "battle/state/battle_settings.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

void MainMenuHomeScene::LoadScene() {
    PlayerProfile::setLoadingUiType = LOADING_UI_TYPE::defence;
    if (loadingPanel) loadingPanel->SetActive(true);
    // Activated as soon as it has loaded.
    engine::SceneManager::LoadSceneAsync(PlayerProfile::NameSceneDefenceGame);
}

void MainMenuHomeScene::SetActiveMenu(bool _act) {
    engine::Log::Debug("MainMenuHomeScene::SetActiveMenu=", _act);
    if (mainMenuPanel) mainMenuPanel->SetActive(_act);
    if (_act) RefreshCurrencies();
}

void MainMenuHomeScene::SetActiveShopUI(bool _act) {
    engine::Log::Debug("MainMenuHomeScene::SetActiveShopUI=", _act);
    if (shopPanel) shopPanel->SetActive(_act);
}

void MainMenuHomeScene::RefreshCurrencies() {
    if (coinsText) coinsText->SetText(Counter::NumFormatStr(PlayerProfile::SavedCoins()));
    if (gemsText) gemsText->SetText(Counter::NumFormatStr(PlayerProfile::SavedGems()));
}

void MainMenuHomeScene::StartBattle() {
    const int next = PlayerProfile::LevelPass() + 1;
    if (next > PlrRemoteSettings::energyWhenSpendForLevel) {
        EnergyManager* energy = EnergyManager::Instance();
        if (!energy) {
            engine::Log::Warning("MainMenuHomeScene::StartBattle: no energy module; level ", next,
                                 " starts without its energy");
        } else if (!energy->UseEnergy(BattleSettings::LevelEnergyPrice(),
                                      WAIT_ACTION_AFTER::STARTLEVEL)) {
            // Short of energy: the module offers some, and the start is repeated once it comes.
            return;
        }
    }
    PlayerProfile::levelPlaying = next;
    LoadScene();
}

}  // namespace lastwall

#include "home/menu/main_menu_home_scene.h"

#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"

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
    PlayerProfile::levelPlaying = PlayerProfile::LevelPass() + 1;
    LoadScene();
}

}  // namespace lastwall

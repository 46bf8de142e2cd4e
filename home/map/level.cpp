/*
 * Paints one button of the level map from the saved progress and starts its level. StartManualy
 * has to run after world, level and map are filled in, since it reads them to choose between the
 * lock, the next-level marker and the stars. Play then settles the energy, records the level
 * number and leaves the loading to the home scene.
 */
#include "home/map/level.h"

#include "battle/state/battle_settings.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/map/map_controller_ui.h"
#include "home/menu/main_menu_home_scene.h"
#include "home/show_if_set.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

void Level::StartManualy() {
    if (level > PlrRemoteSettings::countAllLevels) {
        gameObject()->SetActive(false);
        return;
    }
    if (numberTxt) numberTxt->SetText(std::to_string(level));
    const int passed = PlayerProfile::LevelPass();
    unlocked_ = isUnlock || passed + 1 >= level;
    starsGot = PlayerProfile::LevelStar(level);
    ShowIfSet(star1, unlocked_ && starsGot > 0);
    ShowIfSet(star2, unlocked_ && starsGot > 1);
    ShowIfSet(star3, unlocked_ && starsGot > 2);
    ShowIfSet(imgLock, false);
    ShowIfSet(imgOpen, false);
    ShowIfSet(starGroup, false);
    // With 4 levels passed, level 4 shows its stars, level 5 the open marker and level 6 the lock.
    if (!unlocked_) {
        ShowIfSet(imgLock, true);
    } else if (passed + 1 == level) {
        ShowIfSet(imgOpen, true);
        if (map) map->SetCurrentWorld(world);
    } else {
        ShowIfSet(starGroup, true);
    }
    if (button) button->interactable = unlocked_;
}

void Level::Play() {
    MainMenuHomeScene* home = MainMenuHomeScene::Instance.get();
    if (!home) {
        engine::Log::Warning("Level:: no home scene; level ", level, " does not start");
        return;
    }
    // A second tap while the first start loads pays nothing.
    if (home->isLoading()) return;
    // The threshold looks at overall progress, not at this button's level, so replaying an early
    // level is charged too once progress is past it.
    if (PlayerProfile::LevelPass() + 1 > PlrRemoteSettings::energyWhenSpendForLevel) {
        EnergyManager* energy = EnergyManager::Instance();
        if (!energy) {
            engine::Log::Warning("Level:: no energy module; level ", level,
                                 " starts without its energy");
        } else if (!energy->UseEnergy(BattleSettings::LevelEnergyPrice(),
                                      WAIT_ACTION_AFTER::STARTLEVEL)) {
            // Refused energy leaves levelPlaying and the scene as they were.
            return;
        }
    }
    PlayerProfile::levelPlaying = level;
    SoundManager::Click();
    home->LoadScene();
}

// Loads the named scene without charging energy.
void Level::Play(const std::string& levelSceneName) {
    SoundManager::Click();
    PlayerProfile::levelPlaying = level;
    if (MainMenuHomeScene* home = MainMenuHomeScene::Instance.get())
        home->LoadScene(levelSceneName);
}

}  // namespace lastwall

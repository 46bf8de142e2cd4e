/*
 * Reset rewinds progress and saves it without loading a scene, while ResetGame wipes the
 * preferences and reloads the active scene.
 */
#include "home/debug/reset_data.h"

#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"

namespace lastwall {

void ResetData::Reset() {
    SoundManager::Click();
    PlayerProfile::isNotNewGame(false);
    PlayerProfile::isFirstStartMode(true);
    PlayerProfile::LevelPass(0);
    PlayerProfile::CurrentDialogueId_inLevel(-1);
    // Written at once: saves are skipped while no level is passed.
    PlayerProfile::SaveJsonMain();
}

void ResetData::ResetGame() {
    SoundManager::Click();
    // Read before DeleteAll so that the choice can be put back after the wipe, unless
    // ResetRemoveAd asks for false.
    const bool removeAds = PlayerProfile::RemoveAds();
    engine::Prefs::DeleteAll();
    PlayerProfile::RemoveAds(ResetRemoveAd ? false : removeAds);
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex);
}

}  // namespace lastwall

#include "battle/state/game_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"

namespace lastwall {

void GameManager::StartGame() {
    CountTry();
    SendStartEvents();
    ClearLevelCounters();
}

void GameManager::CountTry() {
    if (PlayerProfile::CurrentLevelPlay() > PlayerProfile::LevelPass()) {
        PlayerProfile::CurrentLevelTryCount(PlayerProfile::CurrentLevelTryCount() + 1);
        PlayerProfile::AllLevelsTryCount(PlayerProfile::AllLevelsTryCount() + 1);
        return;
    }
    PlayerProfile::CurrentLevelPlay(PlayerProfile::LevelPass() + 1);
    PlayerProfile::CurrentLevelTryCount(1);
    PlayerProfile::CurrentLevelBuyContinue(0);
}

void GameManager::SendStartEvents() {
    AnalyticsManager::MyCustomEvent(A_C_E::qn4_0_StartLevel, {},
                                    {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelInfo});
    if (PlayerProfile::LevelPass() != 0) return;
    AnalyticsManager::MyCustomEvent(
        A_C_E::qn4_EndLevelSuccess,
        {{A_C_P::qn_timeLevelPlay, 0.0f},
         {A_C_P::userLevel, 0},
         {A_C_P::userLevel_tryCount, PlayerProfile::CurrentLevelTryCount()},
         {A_C_P::userLevel_countBuyContinue, PlayerProfile::CurrentLevelBuyContinue()}});
}

void GameManager::ClearLevelCounters() {
    PlayerProfile::levelReward = 0;
    PlayerProfile::levelRewardFromBonus = 0;
    PlayerProfile::CountLevelCoinsVar = 0;
    PlayerProfile::levelKilledZombie = 0;
    PlayerProfile::healthFortrest = 0;
    PlayerProfile::healthFortrestStart = 0;
}

void GameManager::AddHealth(int _addPercent) {
    engine::Log::Debug("GameManager::AddHealth ", _addPercent);
    State = GameState::Playing;
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(false);
}

}  // namespace lastwall

#include "battle/state/game_manager.h"

#include "core/audio/sound_manager.h"
#include "engine/core/log.h"

namespace lastwall {

void GameManager::AddHealth(int _addPercent) {
    engine::Log::Debug("GameManager::AddHealth ", _addPercent);
    State = GameState::Playing;
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(false);
}

}  // namespace lastwall

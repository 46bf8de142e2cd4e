#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The battle manager of the defence scene; there is none outside it.
class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> Instance;
    GameState State = GameState::Menu;

    void Awake() override { Instance = this; }

    // Starts the level being played: counts the try, reports the start and clears the level's
    // counters.
    void StartGame();

    // The continue after a defeat: the wall is set to `_addPercent` percent of its maximum and
    // the battle resumes.
    void AddHealth(int _addPercent);

private:
    static void CountTry();
    static void SendStartEvents();
    static void ClearLevelCounters();
};

}  // namespace lastwall

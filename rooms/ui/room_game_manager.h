#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/state/room_state_holder.h"
#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

class Cell;
class IListener;

// The state holder of the room scene: the level's state, its rooms and the count of objects
// still to take; it starts the level, ends it once (victory or defeat, the first wins), tells
// its listeners and carries out the scene change an interstitial was asked for.
class RoomGameManager : public RoomStateHolder {
public:
    // Its start resets the object counter before the board is built and counted.
    static constexpr int kExecutionOrder = -100;
    static inline engine::Handle<RoomGameManager> Instance;

    GameState State = GameState::None;
    std::vector<engine::Handle<Cell>> avalableCellsList;
    int16_t currentNumRoomItems = 0;
    float startTime = 0;
    float waitVictoryTime = 1;

    void Awake() override;
    // The interstitial's go-ahead reaches the manager while it is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void AddListenerGM(IListener* listener);
    void RemoveListenerGM(IListener* listener);

    void StartGame();
    void RestartGame() { StartGame(); }
    // Takes one object off the counter; true while objects remain.
    bool MinusCurrentNumRoomItems();

    void ShowVictoryWinProceed();
    void Victory();
    void ShowGameOverWin();
    void GameOver();
    // The interstitial's go-ahead: carried out once, and only for the pending state.
    void OnInterstitialAdSuccessProceed(GameState state);

    GameState GetState() const override { return State; }
    void SetState(GameState state) override { State = state; }

    bool Ended() const { return State == GameState::Success || State == GameState::GameOver; }

private:
    struct Listener {
        IListener* listener;
        std::shared_ptr<bool> alive;  // none for a listener that is no scene object
    };
    template <class Call>
    void Tell(Call call);
    engine::Routine ShowVictoryWin();

    std::vector<Listener> listeners;
    bool victoryStarted = false;
    bool interstitialHandled = false;
};

}  // namespace lastwall

#pragma once

#include <string>
#include <vector>

#include "battle/state/i_listener.h"
#include "battle/ui/menu_manager_general.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The room scene's menu: the pause menu, the HUD coin counter, the lessons of the first two room
// levels and every way out of a room level (restart at an energy cost, give up, home, on to the
// next defence level). Every way out but the rewarded skip passes the interstitial gate; the room
// game manager carries it out on the go-ahead. Pooled floating texts of the room scene are placed
// under it.
class RoomMenuManager : public MenuManagerGeneral, public IListener {
public:
    static inline engine::Handle<RoomMenuManager> Instance;
    // Set once a room level needed no opening camera flight; stays set for the run, so later
    // room levels show their HUD at once.
    static inline bool showUIAfterStart = false;

    // One overlay per lesson step of room levels 0 and 1; step k shows after k enemies.
    std::vector<engine::GameObject*> ListTutor00;
    std::vector<engine::GameObject*> ListTutor01;
    engine::Text* coinTxt = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Routine FirstFrameRoutine() override;
    void PauseTimeScaleProceed() override;
    void But_LoadHomeMenuSceneGiveUp() override;
    engine::Routine VictoryCo() override;
    engine::Routine GameOverCo() override;
    void ContinuePlayGame() override;
    void RestarLevel() override;
    void But_LoadHomeMenuScene() override;
    // The next room level: the room level being played goes up by one and the room scene
    // reloads (the rewarded skip calls it directly, without an interstitial).
    void LoadNextLevelProceed() override;

    void ISuccess() override;
    void IGameOver() override;

    void ShowUIAfterStart();
    void ShowNextTutorial(bool setView);
    // The result panels' next-room-level button: on to the next defence level, or home once the
    // pistol lesson's level is passed.
    void LoadNextRoomLevel();
    void LoadNextLevelDefenceProceed();

    // Whether a restart may start: free on the first levels, else it costs energyPriceForLevel,
    // paid when `spendEnergy` is set.
    bool CheckAndSpendEnergy(bool spendEnergy);
    // The stored energy; missing or not a whole number reads 0.
    int GetEnergy() const;
    void SetEnergy(int value);

private:
    // A way out is on its way: further presses are ignored.
    bool Leaving() const;
    void SendRoomEvent(const char* event) const;
};

}  // namespace lastwall

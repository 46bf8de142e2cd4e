#pragma once

#include <string>
#include <vector>

#include "battle/state/i_listener.h"
#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/tutorial/tutorial_hosts.h"

namespace lastwall {

class PlayerController;

// The state machine of one defence battle: the level start, the continue offer when the wall
// falls, victory and defeat (each once per level, never both), the continue itself and the
// scene change after the interstitial gate's go-ahead. Lives in the defence scene only.
class GameManager : public TutorialBattle {
public:
    static inline engine::Handle<GameManager> Instance;
    static constexpr const char* debugClassName = "Core::GameManager:: ";

    engine::Vec3 dontShootItemPosition;
    bool checkZoneDontShoot = false;
    int levelStarGot = 0;
    std::vector<IListener*> listeners;
    float lastSpawnItemTime = 0;
    float pausePressTime = 0;
    PlayerController* Player = nullptr;
    float startTime = 0;
    std::vector<engine::GameObject*> enemyAlives;

    GameState State() const { return state_; }
    void State(GameState state) { state_ = state; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void StartGame() override;
    void AddListener(IListener* listener);
    void RemoveListener(IListener* listener);
    void Gamepause();
    void UnPause();
    float GetTimePause() const;
    void Victory();
    // Every enemy of the level has fallen: the level is won and its victory follows. An open
    // continue offer closes without a defeat or a report, and no later fall of the wall opens one.
    void LastEnemyKilled();
    void PreGameOver();
    bool CheckCountGameOver() const;
    void GameOver();
    // A continue: the wall gets addPercent of its maximum and play resumes. Acts only while the
    // continue offer is open.
    void AddHealth(int addPercent);
    void OnInterstitialAdSuccessProceed(GameState state);
    void InterstitialADSuccess();
    void SetItemSpawnZoneDontShoot(engine::Vec3 position);
    void DisableZoneDontShoot();
    void RigisterEnemy(engine::GameObject* enemy);
    void RemoveEnemy(engine::GameObject* enemy);
    int EnemyAlive() const { return static_cast<int>(enemyAlives.size()); }
    void EasyStartGame() { state_ = GameState::Playing; }
    void UnlockNextLevel() {}

    // The continue offer is open: the wall has fallen and neither a continue nor the defeat has
    // followed yet.
    bool IsContinueOfferOpen() const { return offerOpen_; }
    // A scene change has been asked of the interstitial gate and not yet carried out.
    bool IsTransitionRequested() const;
    // Minutes since play started, for the level events.
    float PlayMinutes() const;

private:
    engine::Routine FirstFrame();
    engine::Routine ActivatePlay();
    void HandleDeveloperKeys();
    // Ends an open offer of a won level: the window closes or never opens.
    void CloseOffer();
    // The offer's qn5_EndLevelContinue, sent once the offer ends in a continue or a defeat.
    void SendContinueEvent();

    GameState state_ = GameState::Menu;
    bool offerOpen_ = false;
    bool won_ = false;
    bool lost_ = false;
    // Every enemy has fallen; the victory is on its way.
    bool cleared_ = false;
    engine::Coroutine offerRoutine_;
    bool continueEventPending_ = false;
    float continueEventMinutes_ = 0;
    bool transitionStarted_ = false;
};

}  // namespace lastwall

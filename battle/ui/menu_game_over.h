#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The defeat panel: the kills and coins of the lost level counted up, the again button when a
// restart is allowed, the home button past the first levels, and an interstitial after an early
// defeat.
class Menu_GameOver : public engine::Component {
public:
    engine::GameObject* ParamVictoryKilled = nullptr;
    engine::GameObject* ParamVictoryEarned = nullptr;
    engine::GameObject* ParamVictoryAllRevard = nullptr;
    engine::Text* Text_VictoryKilled = nullptr;
    engine::Text* Text_VictoryEarned = nullptr;
    engine::Text* Text_VictoryAllRevard = nullptr;
    engine::Text* Text_PlayerCoins = nullptr;
    engine::GameObject* but_GoToMainMenu = nullptr;
    engine::GameObject* btnAgain = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetActiveObj(engine::GameObject* object, bool value);
    void UpdateRewardUI(int rewardAmount);

private:
    engine::Routine ShowResults();

    // What the total row reads once counted, which the double-coins payout counts on from.
    int shownTotal_ = 0;
};

// The debug finish buttons: win or lose the level at a tap.
class TestFinishLevelBtn : public engine::Component {
public:
    void FinishLevel();
    void FinishLevelGameOver();
};

}  // namespace lastwall

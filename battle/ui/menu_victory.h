#pragma once

#include "engine/core/component.h"
#include "services/dialogue/dialogue_records.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The victory panel: up to three stars by the wall's remaining health, the level's coins and the
// star bonus for stars not stored before, the counted-up results, the victory event, and the
// bottom buttons (after the early tutorial's dialogues).
class Menu_Victory : public engine::Component {
public:
    engine::GameObject* victoryPanel = nullptr;
    engine::GameObject* Menu = nullptr;
    engine::GameObject* Restart = nullptr;
    engine::GameObject* Next = nullptr;
    engine::GameObject* ParamVictoryKilled = nullptr;
    engine::GameObject* ParamVictoryEarned = nullptr;
    engine::GameObject* ParamVictoryBonus = nullptr;
    engine::GameObject* ParamVictoryAllRevard = nullptr;
    engine::GameObject* Star1 = nullptr;
    engine::GameObject* Star2 = nullptr;
    engine::GameObject* Star3 = nullptr;
    engine::GameObject* PanelReward = nullptr;
    engine::GameObject* PanelButtons = nullptr;
    engine::Text* Text_ttlDay = nullptr;
    engine::Text* Text_VictoryKilled = nullptr;
    engine::Text* Text_VictoryEarned = nullptr;
    engine::Text* Text_VictoryBonus = nullptr;
    engine::Text* Text_VictoryAllRevard = nullptr;
    engine::Text* Text_PlayerCoins = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateRewardUI(int rewardAmount);
    void OnEndDialogue(TODO_AFTER_DIALOGUE followUp);
    void ShowBottomButtons(float waitPause);
    engine::Routine BottomButtons(float waitSeconds);

    // Stars for the share of the wall left: more than 15 %, 50 % and 80 % (strictly).
    static int StarsForHealth(float currentHealth, float maxHealth);
    // The bonus of a win with `stars` stars: 20 %, 30 % and 50 % of the level's bonus, each part
    // truncated.
    static int StarBonus(int stars, int levelBonus);

private:
    engine::Routine ShowResults();

    // What the total row reads once counted, which the double-coins payout counts on from.
    int shownTotal_ = 0;
};

}  // namespace lastwall

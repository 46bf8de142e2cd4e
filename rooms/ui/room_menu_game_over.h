#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The room fail panel: the home button past the pistol lesson's level, the again button when a
// restart is free or affordable, the next button, and the coin balance.
class RoomMenu_GameOver : public engine::Component {
public:
    engine::GameObject* ParamVictoryAllRevard = nullptr;
    engine::Text* Text_VictoryAllRevard = nullptr;
    engine::Text* Text_PlayerCoins = nullptr;
    engine::GameObject* but_GoToMainMenu = nullptr;
    engine::GameObject* btnAgain = nullptr;
    engine::GameObject* Next = nullptr;
    engine::GameObject* NextRoomLevel = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateRewardUI(int rewardAmount);
    void SetActiveObj(engine::GameObject* object, bool value);

private:
    engine::Routine ShowResults();
};

}  // namespace lastwall

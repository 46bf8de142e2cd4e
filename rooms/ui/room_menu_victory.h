#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The room victory panel: when first shown it books the room level as passed, pays the room
// reward with the chests' coins and counts them up; a double-coins advertisement counts the
// reward once more.
class RoomMenu_Victory : public engine::Component {
public:
    engine::GameObject* victoryPanel = nullptr;
    engine::GameObject* Menu = nullptr;
    engine::GameObject* Restart = nullptr;
    engine::GameObject* Next = nullptr;
    engine::GameObject* NextRoomLevel = nullptr;
    engine::GameObject* ParamVictoryAllRevard = nullptr;
    engine::GameObject* PanelReward = nullptr;
    engine::GameObject* PanelButtons = nullptr;
    engine::Text* Text_ttlDay = nullptr;
    engine::Text* Text_VictoryAllRevard = nullptr;
    engine::Text* Text_PlayerCoins = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateRewardUI(int rewardAmount);
    void MySetActive(engine::GameObject* object, bool value);

    // The remote room reward; a negative one counts as 0.
    static int RoomReward();

private:
    engine::Routine ShowResults();
};

}  // namespace lastwall

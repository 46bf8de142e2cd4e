/*
 * Builds the reward client with its window into an engine that is already running, and makes
 * reward lists with predictable contents. The window is looked up through the client, so both
 * pointers belong to the same build. They do not own the objects, so the scene is useful only as
 * long as the runtime keeps them.
 */
#pragma once

#include <memory>

#include "content/templates/reward_window.h"
#include "engine/engine.h"
#include "engine/render/sprites.h"
#include "services/rewards/reward_window.h"
#include "services/rewards/rewards_manager_client.h"

namespace lastwall::testing {

// The reward client of the home scene with its window, built into the current runtime.
struct RewardScene {
    RewardsManager_Client* client = nullptr;
    RewardWindow* window = nullptr;

    explicit RewardScene(engine::Runtime& runtime) {
        runtime.registry().BeginBuild();
        client = content::AddRewardClient(40);
        runtime.registry().EndBuild();
        window = client->rewardWindowUI_GO->GetComponent<RewardWindow>();
    }

    engine::GameObject* windowObject() const { return client->rewardWindowUI_GO.get(); }
    // Slots in the container that are still in the layout.
    int slotCount() const {
        int count = 0;
        for (engine::Transform* slot : window->rewardContainer->children())
            if (slot->gameObject()->activeSelf()) ++count;
        return count;
    }
    bool updateTitle() const { return window->updateTitleText->activeSelf(); }
    bool standardTitle() const { return window->standartTitleText->activeSelf(); }

    // Amounts grow by ten and icons repeat after three: four rewards carry 10, 20, 30 and 40 with
    // icons 0, 1, 2 and 0.
    static RewardList Rewards(int count) {
        auto list = std::make_shared<std::vector<RewardData>>();
        for (int i = 0; i < count; ++i)
            list->emplace_back(engine::Sprites::LoadOrPlaceholder("Icons/Currency/currency" +
                                                                  std::to_string(i % 3)),
                               i, "CURRENCY_COINS", 10 * (i + 1), engine::Vec3{2, 2, 0});
        return list;
    }
};

}  // namespace lastwall::testing

/*
 * Builds the reward client and its window on one canvas, and supplies the templates for a filled
 * and an empty reward slot. The window's display component receives its titles, row container,
 * slot templates and world frame first; the client then receives the window, and the claim button
 * calls back into the client. The client lives on the canvas object, outside the window, so it
 * stays active while the window is hidden.
 */
#include "content/templates/reward_window.h"

#include "content/ui/ui_builder.h"
#include "core/locale/localized_text.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/rewards/reward_item.h"
#include "services/rewards/reward_window.h"
#include "services/rewards/rewards_manager_client.h"

namespace lastwall::content {

namespace {
// Canvas units per unit of the window's world frame: 720 / 10, as the main camera shows it.
constexpr float kUnitsPerWorldUnit = 72;
constexpr float kSlotSize = 150;

// The icon's 256 units shrink to 102.4 at 0.4 scale. Centred 18 above the middle of a 150-unit
// slot, it spans about 42 to 144 from the bottom, which keeps the lower part free for the amount.
void BuildRewardItem(engine::GameObject& go) {
    engine::EnsureRectTransform(&go)->SetSizeDelta({kSlotSize, kSlotSize});
    auto* item = go.AddComponent<RewardItem>();
    // The 256-pixel icons at their own size, shown at 0.4 scale above the amount.
    engine::Image* icon =
        MakeImage(go.transform(), "Icon", "", Place::At({0.5f, 0.5f}, {0, 18}, {256, 256}));
    icon->transform()->SetLocalScale({0.4f, 0.4f, 1});
    icon->raycastTarget = false;
    engine::Text* amount =
        MakeText(go.transform(), "Amount", "0", 34, Place::At({0.5f, 0}, {0, 22}, {kSlotSize, 40}));
    item->iconImage = icon;
    item->amountText = amount;
}

void BuildRewardSlot(engine::GameObject& go) {
    engine::EnsureRectTransform(&go)->SetSizeDelta({kSlotSize, kSlotSize});
    go.AddComponent<engine::Image>()->sprite =
        engine::Sprites::LoadOrPlaceholder("Sprites/slot_frame");
}

const engine::Template& RewardItemTemplate() {
    static const engine::Template kTemplate{"RewardItem", BuildRewardItem};
    return kTemplate;
}

const engine::Template& RewardSlotTemplate() {
    static const engine::Template kTemplate{"RewardSlot", BuildRewardSlot};
    return kTemplate;
}

engine::GameObject* MakeTitle(engine::Transform* panel, const std::string& name,
                              const std::string& key) {
    engine::Text* title = MakeText(panel, name, key, 42, Place::At({0.5f, 1}, {0, -46}, {660, 60}),
                                   engine::TextAnchor::MiddleCenter, {0.25f, 0.16f, 0.08f, 1});
    return title->gameObject();
}
}  // namespace

RewardsManager_Client* AddRewardClient(int sortingOrder) {
    engine::Canvas* canvas = MakeCanvas("RewardsManager", sortingOrder);
    engine::Transform* root = canvas->transform();
    // A point without size at the screen's centre; only its scale matters. A child placed at y = 5
    // lands 5 * 72 = 360 canvas units up, half of the 720 that the frame is high.
    engine::RectTransform* space =
        MakeRect(root, "RewardSpace", Place::At({0.5f, 0.5f}, {}, {0, 0}));
    space->transform()->SetLocalScale({kUnitsPerWorldUnit, kUnitsPerWorldUnit, 1});

    engine::Image* windowImage =
        MakeImage(root, "RewardWindow", "", Place::Stretch(), {0, 0, 0, 0.6f});
    engine::GameObject* window = windowImage->gameObject();
    engine::Image* panel = MakeImage(window->transform(), "Panel", "Sprites/panel_frame",
                                     Place::At({0.5f, 0.5f}, {0, 0}, {760, 420}));
    engine::Transform* p = panel->transform();
    auto* display = window->AddComponent<RewardWindow>();
    // Both titles occupy the same spot on the panel, so they are readable only while one of them
    // is active.
    display->standartTitleText = MakeTitle(p, "TitleStandard", "_ttlWinReward");
    display->updateTitleText = MakeTitle(p, "TitleUpdate", "_ttlWinRewardUpdate");
    engine::RectTransform* container =
        MakeRect(p, "Rewards", Place::At({0.5f, 0.5f}, {0, 24}, {660, kSlotSize}));
    auto* layout = container->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Three slots take 3 * 150 + 2 * 24 = 498 of the row's 660 units; four would need 672. With
    // forced expansion off, spare width is not shared out between the slots.
    layout->spacing = 24;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    display->rewardContainer = container->transform();
    // Plain pointers are enough here, because both templates are function statics and outlive the
    // window.
    display->rewardItemPrefab = &RewardItemTemplate();
    display->rewardItemEmptyPrefab = &RewardSlotTemplate();
    display->worldSpace = space->transform();
    engine::Button* claim = MakeButton(p, "ButtonClaim", "Sprites/button_green", "_btnClaim",
                                       Place::At({0.5f, 0}, {0, 56}, {260, 80}));

    auto* client = canvas->gameObject()->AddComponent<RewardsManager_Client>();
    client->rewardWindowUI_GO = window;
    claim->onClick.AddListener([client] { client->Button_ClaimButtonClicked(); });
    // Hidden last, once the whole window is built and wired.
    window->SetActive(false);
    return client;
}

}  // namespace lastwall::content

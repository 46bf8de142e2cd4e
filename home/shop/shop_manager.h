#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace lastwall {

// The shop's tab controller: makes one card per item on its first frame, switches the panels
// with their tab buttons, reports each opened panel and keeps the weapon list still until the
// starting pistol has been upgraded once.
class ShopManager : public engine::Component {
public:
    // The saved records are checked before the slots and cards of the same frame read them.
    static constexpr int kExecutionOrder = -10;

    static inline engine::Handle<ShopManager> Instance;

    // In tab order: weapons 0, boosters 1, defenders 2, coins 3.
    std::vector<engine::Handle<engine::GameObject>> shopPanels;
    std::shared_ptr<engine::Sprite> buttonActiveImage, buttonInActiveImage;
    engine::Handle<engine::Image> upgradeBut, upgradeBoostersBut, upgradeDefendersBtn, buyCoinBut;
    engine::Handle<engine::GameObject> upgradeLight, upgradeBoostersLight, upgradeDefendersLight,
        buyCoinLight;
    const engine::Template* gunItem = nullptr;
    engine::Handle<engine::GameObject> shopItemPopup_Weapon;
    const engine::Template* boosterItem = nullptr;
    engine::Handle<engine::GameObject> shopItemPopup_Booster;
    const engine::Template* defenderItem = nullptr;
    engine::Handle<engine::GameObject> shopItemPopup_Defender;
    engine::Handle<engine::GameObject> gunPanel, boosterPanel, defenderPanel;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void SwichPanel(engine::GameObject* obj);
    void ActivePanel(engine::GameObject* obj);
    void DisableObj();
    void SetActiveBut(int i);

private:
    // Repairs saved records that contradict each other, with a warning each.
    static void RepairSavedRecords();
    template <class Card>
    void MakeCards(const engine::Template* card, engine::GameObject* panel,
                   engine::GameObject* popup, int count);
    bool duplicate_ = false;
};

}  // namespace lastwall

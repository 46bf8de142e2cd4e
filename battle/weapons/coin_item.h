#pragma once

#include <memory>
#include <string>

#include "battle/weapons/i_get_touch_event.h"
#include "core/audio/sound_manager.h"
#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "platform/json/enum_names.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace lastwall {

// The kind of a drop a killed enemy leaves.
enum class BONUS_TYPE : int { coinType = 0, weaponType = 1, boosterType = 2 };
LASTWALL_ENUM_NAMES(BONUS_TYPE, coinType, weaponType, boosterType)

// A drop on the battlefield: coins, or ammunition for one of the player's weapons or boosters.
// A touch collects it once; it lies there until then. Collecting ammunition raises
// OnGetBonusItem with the item's id and kind, and the matching battle slot reads its record again.
class CoinItem : public engine::Component, public IGetTouchEvent {
public:
    int rewarded = 5;
    int itemId = 0;
    SoundManager::Clip sound;
    BONUS_TYPE bonusType = BONUS_TYPE::coinType;
    SoundManager::Clip soundEquip;
    engine::SpriteRenderer* iconBonus = nullptr;
    std::shared_ptr<engine::Sprite> iconBonusCoin;

    static inline engine::Event<int, TYPE_ITEM> OnGetBonusItem;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init(int _param, BONUS_TYPE _bonusType);
    void TouchEvent() override;
    void ShowTextStart(const std::string& _text);
    // The HUD's hint for a player who has never earned coins.
    static void ShowCoinHint(bool open);
};

}  // namespace lastwall

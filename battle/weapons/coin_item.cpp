/*
 * Handles a bonus pickup from setup to collection. Init stores what it holds and picks the icon,
 * Start may open a hint for players who have never earned coins, and TouchEvent pays out, shows a
 * floating number and switches the object off. Coins go to the level's bonus reward, while weapons
 * and boosters become ammo in the profile. Every way out also lifts the battle's no-shoot zone.
 */
#include "battle/weapons/coin_item.h"

#include "battle/state/game_manager.h"
#include "battle/ui/ui_ui.h"
#include "core/feedback/floating_text_manager.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

namespace {
void ClearNoShootZone() {
    if (GameManager* battle = GameManager::Instance.get()) battle->DisableZoneDontShoot();
}

bool NeverEarnedCoins() {
    // Without loaded game data this is false, so no hint is opened or closed.
    return PlayerProfile::gameData && !PlayerProfile::isEarnCoin();
}
}  // namespace

void CoinItem::Init(int _param, BONUS_TYPE _bonusType) {
    engine::Log::Debug("BonusSystem: Setup BONUS_TYPE = ", platform::EnumName(_bonusType),
                       " idBonus||valueCoin = ", _param);
    bonusType = _bonusType;
    // For coins this holds the amount too; only the other two types use it as an item id.
    itemId = _param;
    if (bonusType == BONUS_TYPE::coinType) {
        rewarded = _param;
        if (iconBonus) iconBonus->sprite = iconBonusCoin;
        return;
    }
    const TYPE_ITEM kind =
        bonusType == BONUS_TYPE::weaponType ? TYPE_ITEM::WEAPON : TYPE_ITEM::BOOSTER;
    if (IconsItemsManager* icons = IconsItemsManager::Instance.get(); icons && iconBonus)
        iconBonus->sprite = icons->GetIconItemByType(_param, kind);
}

void CoinItem::Start() {
    if (!NeverEarnedCoins()) return;
    engine::Log::Debug("Not Error:: Show text claim reward");
    ShowCoinHint(true);
}

void CoinItem::TouchEvent() {
    engine::Log::Debug("BonusSystem: bonusType=", platform::EnumName(bonusType),
                       " itemId=", itemId);
    if (bonusType == BONUS_TYPE::coinType) {
        // Closes the hint under the same condition that opened it in Start.
        if (NeverEarnedCoins()) ShowCoinHint(false);
        PlayerProfile::levelRewardFromBonus += rewarded;
        if (sound) SoundManager::PlaySfx(sound);
        ShowTextStart("+" + std::to_string(rewarded));
    } else {
        const bool weapon = bonusType == BONUS_TYPE::weaponType;
        const TYPE_ITEM kind = weapon ? TYPE_ITEM::WEAPON : TYPE_ITEM::BOOSTER;
        if (soundEquip) SoundManager::PlaySfx(soundEquip);
        // The number shown depends on the kind: bonus clips for a weapon, bonus ammo for a
        // booster.
        ShowTextStart("+" + std::to_string(weapon ? PlayerProfile::weaponsBonusClips
                                                  : PlayerProfile::boostersBonusAmmo));
        if (PlayerProfile::gameData) PlayerProfile::AddAmmoItem(itemId, kind);
        // Raised after the ammo is added, so listeners that read the profile see the new amount.
        OnGetBonusItem.Raise(itemId, kind);
    }
    gameObject()->SetActive(false);
    ClearNoShootZone();
}

void CoinItem::ShowCoinHint(bool open) {
    if (UI_UI* hud = engine::FindObjectOfType<UI_UI>()) hud->ShowHelperCoin(open);
}

void CoinItem::ShowTextStart(const std::string& _text) {
    FloatingTextManager* texts = FloatingTextManager::Instance.get();
    if (!texts) return;
    texts->ShowText(_text, transform()->localPosition().xy(), {0, 0.5f},
                    {1, 0.92156863f, 0.015686275f, 1}, 6);
}

// Covers a pickup that goes away without being touched, which would otherwise leave the no-shoot
// zone in place.
void CoinItem::OnDisable() {
    ClearNoShootZone();
}

void CoinItem::OnDestroy() {
    ClearNoShootZone();
}

}  // namespace lastwall

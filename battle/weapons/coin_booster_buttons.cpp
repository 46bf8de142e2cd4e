/*
 * Two buttons share one purchase path: Start fixes the price and writes it on the label, and a
 * press asks Pay whether the saved coins suffice, triggers the weapon and then lowers the balance.
 * A refused press changes nothing and only plays a sound.
 */
#include "battle/weapons/coin_booster_buttons.h"

#include <string>

#include "battle/hero/player_controller.h"
#include "battle/state/game_manager.h"
#include "battle/weapons/rocket_manager.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "core/shell/game_mode.h"
#include "engine/ui/text.h"

namespace lastwall {

namespace {
void ShowPrice(engine::Text* text, int price) {
    if (text) text->SetText("$" + std::to_string(price));
}

// Takes the price when the coins cover it; otherwise only the not-enough-coins sound.
bool Pay(int price) {
    // Only compares and leaves the balance alone; the callers subtract the price themselves. A
    // price of 50 passes with exactly 50 coins and fails with 49.
    if (PlayerProfile::SavedCoins() < price) {
        if (SoundManager* sounds = SoundManager::Instance.get();
            sounds && sounds->soundNotEnoughCoin)
            SoundManager::PlaySfx(sounds->soundNotEnoughCoin);
        return false;
    }
    return true;
}
}  // namespace

void GrenadeBtn::Start() {
    // Without a game mode the price set on the component stays in force.
    if (GameMode* mode = GameMode::Instance.get()) price = mode->grenadePrice;
    ShowPrice(priceTxt, price);
}

void GrenadeBtn::ThrowGrenade() {
    if (!Pay(price)) return;
    if (GameManager* battle = GameManager::Instance.get(); battle && battle->Player)
        battle->Player->ThrowGrenade();
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() - price);
}

void RocketBtn::Start() {
    if (GameMode* mode = GameMode::Instance.get()) price = mode->rocketPrice;
    ShowPrice(priceTxt, price);
}

void RocketBtn::FireRocket() {
    if (!Pay(price)) return;
    if (RocketManager* rockets = RocketManager::Instance.get())
        rockets->AirFire(rockets->bomb, 1.5f, 1);
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() - price);
}

}  // namespace lastwall

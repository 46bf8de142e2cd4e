/*
 * Fills in one shop pack and passes its purchase to the home scene. Awake picks the text keys by
 * productId; Start then looks up the coin count, works out the bonus and price, and connects the
 * button. A tap sends price, coins and productId to the home scene, which checks the gems and
 * makes the exchange.
 */
#include "home/menu/coins_manager.h"

#include <string>

#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/locale/localized_text.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall {

namespace {
void SetKey(const engine::Handle<engine::Text>& label, const std::string& key) {
    if (!label) return;
    // Changes the key alone, not the shown text; a label without a LocalizedText is left as it is.
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) localized->key = key;
}

int Price(int coins) {
    return PlayerProfile::GetPriceForGemForCoins(coins);
}

// Coins per gem of a pack; a pack priced at nothing gives none.
long long CoinsPerGem(int coins) {
    const int price = Price(coins);
    // The fraction is dropped: 1000 coins for 30 gems count as 33 a gem.
    return price > 0 ? coins / price : 0;
}
}  // namespace

void CoinsManager::Awake() {
    SetKey(TextName, "_coinsExchange" + std::to_string(productId));
    SetKey(TextDescription, "_coinsExchangeDescription" + std::to_string(productId));
}

int CoinsManager::ShownBonus(int count) {
    const auto& packs = PlayerProfile::coinsCountExchageShop;
    if (packs.empty()) return 0;
    // If the first pack gives 100 coins a gem and this one 12500 for 100 gems, the gain is (125 -
    // 100) * 100 = 2500, shown as 2000. A worse rate than the first pack's gives a result of zero
    // or less.
    const long long bonus = (CoinsPerGem(count) - CoinsPerGem(packs[0])) * Price(count);
    return static_cast<int>(bonus / 1000 * 1000);
}

void CoinsManager::Start() {
    // Tested before the range check, because 999 is no index into the packs and would get the pack
    // hidden.
    if (productId == kAdvertisementPack) {
        if (TEXTCountCoins)
            TEXTCountCoins->SetText(std::to_string(PlrRemoteSettings::coinRewardedAds));
        return;
    }
    const auto& packs = PlayerProfile::coinsCountExchageShop;
    if (productId < 0 || productId >= static_cast<int>(packs.size())) {
        engine::Log::Error(
            "CoinsManager:: productId ", productId,
            " is neither a coin pack nor the advertisement pack; the pack is hidden");
        gameObject()->SetActive(false);
        return;
    }
    coinsExchangeCount = packs[productId];
    if (bonusBlock) bonusBlock->SetActive(false);
    if (bonusBlock2) bonusBlock2->SetActive(false);
    const int bonus = productId == 0 ? 0 : ShownBonus(coinsExchangeCount);
    // Both blocks were hidden above, so a zero or negative bonus leaves them hidden.
    if (bonus >= 1) {
        if (TEXTbonus) TEXTbonus->SetText(Counter::NumFormatStr(bonus));
        if (bonusBlock) bonusBlock->SetActive(true);
        if (bonusBlock2) bonusBlock2->SetActive(true);
    }
    if (TextPrice) TextPrice->SetText(Counter::NumFormatStr(Price(coinsExchangeCount)));
    if (TEXTCountCoins) TEXTCountCoins->SetText(Counter::NumFormatStr(coinsExchangeCount));
    if (button) button->onClick.AddListener([this] { ButExchangeCoins4Gems(); });
}

void CoinsManager::ButExchangeCoins4Gems() {
    SoundManager::Click();
    if (MainMenuHomeScene* home = MainMenuHomeScene::Instance.get()) {
        home->CheckExchangeCoins4Gems(Price(coinsExchangeCount), coinsExchangeCount, productId);
        return;
    }
    engine::Log::Warning("CoinsManager:: no home scene; the pack is not bought");
}

}  // namespace lastwall

// The need-coins, coins-for-gems and need-gems windows of the home scene and the exchange of gems
// for coins. A window's handlers and its waiting exchange act only while that window is open.
#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"
#include "platform/json/enum_names.h"

namespace lastwall {

namespace {
// These paths start at the window's root. The lookups below give null when a node is not found, so
// a renamed node leaves its text or button untouched without an error.
constexpr const char* kAmountPath = "BG/PopupWindow/Panel/needCoinsText";
constexpr const char* kBuyButtonPath = "BG/ButtonBuyGreen_Gem";
constexpr const char* kPricePanelPath = "BG/ButtonBuyGreen_Gem/Panel";

engine::Text* TextAt(engine::GameObject* window, const char* path) {
    engine::Transform* found = window ? window->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// The styled price label somewhere under the buy button's panel.
engine::Text* PriceLabel(engine::GameObject* window) {
    engine::Transform* panel = window ? window->transform()->Find(kPricePanelPath) : nullptr;
    return panel ? panel->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// A missing window counts as closed, and so does one whose parent is hidden.
bool IsOpen(const engine::Handle<engine::GameObject>& window) {
    return window && window->activeInHierarchy();
}
}  // namespace

engine::Button* MainMenuHomeScene::CoinWindowBuyButton(engine::GameObject* window) {
    engine::Transform* found = window ? window->transform()->Find(kBuyButtonPath) : nullptr;
    return found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// FollowCurrencyChange uses this to leave the needed amount alone while its window is out of
// sight.
bool MainMenuHomeScene::LabelShown(const engine::Handle<engine::Text>& label) {
    return label && label->gameObject()->activeInHierarchy();
}

void MainMenuHomeScene::OpenNeedCoinsWin_buyForGems(int needCoins) {
    OpenNeedCoinsWin_buyForGems(needCoins, *this);
}

// The coroutine belongs to runner, so another component can carry the opening; the overload above
// uses the home scene itself.
void MainMenuHomeScene::OpenNeedCoinsWin_buyForGems(int needCoins, engine::Component& runner) {
    runner.StartCoroutine(OpenCoinWindow(NeedCoinsWin_buyForGems.get(), needCoins, true));
}

void MainMenuHomeScene::OpenWinNeedCoins(int needCoins) {
    StartCoroutine(OpenCoinWindow(NeedCoinsWin.get(), needCoins, false));
}

engine::Routine MainMenuHomeScene::OpenCoinWindow(engine::GameObject* window, int needCoins,
                                                  bool withPrice) {
    if (!window) {
        engine::Log::Warning("MainMenuHomeScene:: no coin window in this scene");
        co_return;
    }
    // The window may be gone after the frame's wait. The handle is tested then, before the raw
    // pointer is used again.
    engine::Handle<engine::GameObject> opened = window;
    NeedCurrencyWinOpen = window;
    SetActiveWin(window, true);
    if (withPrice)
        AnalyticsManager::MyCustomEvent(A_C_E::qn12_openWinNeedCoins,
                                        {{A_C_P::qn_countCurrency, needCoins}},
                                        {T_A_D::deviceProfile, T_A_D::playerProfile});
    // The window is shown at once, but its texts and the stored amounts follow a frame later.
    co_await engine::NextFrame{};
    if (!opened) co_return;
    // needCoinsText moves to the label of the window just opened, so that OnChangeCoins counts
    // down the visible one. If the path finds none, the earlier label stays in use.
    if (engine::Text* amount = TextAt(window, kAmountPath)) needCoinsText = amount;
    if (needCoinsText) needCoinsText->SetText(Counter::NumFormatStr(needCoins));
    if (withPrice) {
        priceForGemParam = PlayerProfile::GetPriceForGemForCoins(needCoins);
        if (engine::Text* price = PriceLabel(window))
            price->SetText(Counter::NumFormatStr(priceForGemParam));
        // ButBuyCoinsForGems switches this button off on a tap, so each opening has to switch it
        // on again.
        if (engine::Button* buy = CoinWindowBuyButton(window)) buy->interactable = true;
    }
    needCoinsParam = needCoins;
}

void MainMenuHomeScene::OpenWinNeedGems(int needGems, NEED_GEMS_FOR needGemsFor) {
    // A coin window underneath stays open; CloseWinNeedCurrency returns to it once this one
    // closes.
    NeedCurrencyWinOpen = NeedGemsWin;
    SetActiveWin(NeedGemsWin.get(), true);
    if (needGemsText) needGemsText->SetText(Counter::NumFormatStr(needGems));
    // Holds what is still missing; FollowCurrencyChange lowers it as gems come in, and zero means
    // the need is met.
    needGemsParam = needGems;
    AnalyticsManager::MyCustomEvent(
        A_C_E::qn12_openWinNeedGems,
        {{A_C_P::qn_countCurrency, needGems},
         {A_C_P::qn_needGemsFor, std::string(platform::EnumName(needGemsFor))}},
        {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void MainMenuHomeScene::CheckExchangeCoins4Gems(int gemPrice, int countBuyCoins, int productId) {
    const int gems = PlayerProfile::SavedGems();
    // With 30 gems and a price of 50, nothing is spent and the gem window asks for the missing 20.
    // With 80 gems, 30 remain and the coins are added.
    if (gems < gemPrice) {
        OpenWinNeedGems(gemPrice - gems, NEED_GEMS_FOR::exchange_coins);
        return;
    }
    PlayerProfile::SavedGems(gems - gemPrice);
    if (SoundManager* sound = SoundManager::Instance.get())
        SoundManager::PlaySfx(sound->soundPurchased);
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() + countBuyCoins);
    AnalyticsManager::MyCustomEvent(
        productId == 99 ? A_C_E::qn11_BuyCoinsSome : A_C_E::qn11_BuyCoinsLot,
        {{A_C_P::qn_shopLot, productId},
         {A_C_P::qn_coinsBuyCount, countBuyCoins},
         {A_C_P::qn_coinsBuyPrice, gemPrice}},
        {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void MainMenuHomeScene::ButBuyCoinsForGems() {
    if (!IsOpen(NeedCurrencyWinOpen)) return;
    // Switched off before the exchange, so that a second tap cannot pay again.
    if (engine::Button* buy = CoinWindowBuyButton(NeedCurrencyWinOpen.get()))
        buy->interactable = false;
    SoundManager::Click();
    CheckExchangeCoins4Gems(priceForGemParam, needCoinsParam, 99);
}

void MainMenuHomeScene::CheckGemAndBuyCoins() {
    CheckExchangeCoins4Gems(priceForGemParam, needCoinsParam, 99);
}

void MainMenuHomeScene::ButCloseNeedCurrency() {
    SoundManager::Click();
    if (!NeedCurrencyWinOpen) return;
    // needGemsParam must still hold its amount during this call. CloseWinNeedCurrency takes zero
    // to mean that the gems have arrived, and would go on to buy the coins.
    CloseWinNeedCurrency();
    // A window closed by the player leaves nothing waiting: the amounts of the windows no longer
    // open are forgotten, so a later gem or coin change spends nothing.
    needGemsParam = 0;
    // After a coin window closes, the handle still points at it and it is no longer open. After a
    // gem window, the handle points at the coins-for-gems window, which is closed if the shortage
    // came from a shop pack.
    if (!IsOpen(NeedCurrencyWinOpen)) {
        needCoinsParam = 0;
        priceForGemParam = 0;
        NeedCurrencyWinOpen = nullptr;
        return;
    }
    // The coins-for-gems window is showing again, so its purchase can be tried once more.
    if (engine::Button* buy = CoinWindowBuyButton(NeedCurrencyWinOpen.get()))
        buy->interactable = true;
}

void MainMenuHomeScene::CloseWinNeedCurrency() {
    if (!NeedCurrencyWinOpen) return;
    const bool wasNeedGems = NeedCurrencyWinOpen.get() == NeedGemsWin.get();
    SetActiveWin(NeedCurrencyWinOpen.get(), false);
    if (!wasNeedGems) return;
    NeedCurrencyWinOpen = NeedCoinsWin_buyForGems;
    // Finishes the purchase that was short of gems: the gem need has dropped to zero and the coin
    // window is still waiting underneath. Any other closing of the gem window buys nothing.
    if (needCoinsParam > 0 && needGemsParam == 0 && IsOpen(NeedCoinsWin_buyForGems))
        CheckExchangeCoins4Gems(priceForGemParam, needCoinsParam, 99);
}

void MainMenuHomeScene::CloseWinNeedCurrencyPause(float pause) {
    StartCoroutine(ClosePause(pause));
}

engine::Routine MainMenuHomeScene::ClosePause(float pause) {
    co_await engine::WaitForSeconds{pause};
    CloseWinNeedCurrency();
}

void MainMenuHomeScene::OnChangeCoins(int startValue, int finalValue) {
    // The need is passed so that FollowCurrencyChange writes the remainder back to needCoinsParam.
    // The last two numbers are the seconds for the count to zero and for the pause before closing.
    FollowCurrencyChange({coinTxt, needCoinsText, needCoinsParam, 1, 2}, startValue, finalValue);
}

void MainMenuHomeScene::OnChangeGems(int startValue, int finalValue) {
    FollowCurrencyChange({gemTxt, needGemsText, needGemsParam, 0.5f, 1.5f}, startValue, finalValue);
}

void MainMenuHomeScene::FollowCurrencyChange(const CurrencyWindow& window, int startValue,
                                             int finalValue) {
    for (auto& label : window.counts)
        if (label) Counter::IncrementCounter(label.get(), startValue, finalValue, 1.5f);
    if (!NeedCurrencyWinOpen || !LabelShown(window.amount)) return;
    // Short of 300, a change from 100 to 250 leaves 150 to find. Spending raises the need: a
    // change from 250 to 200 would make that 200.
    const int need = window.need - (finalValue - startValue);
    if (need > 0) {
        Counter::IncrementCounter(window.amount.get(), window.need, need, 1.5f);
        window.need = need;
        return;
    }
    Counter::IncrementCounter(window.amount.get(), window.need, 0, window.countToZeroSeconds);
    // The pause leaves time to see the count reach zero. The need is set to zero right below, well
    // before the delayed close reads it to decide on the waiting purchase.
    CloseWinNeedCurrencyPause(window.closeAfterSeconds);
    window.need = 0;
}

}  // namespace lastwall

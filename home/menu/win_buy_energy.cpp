/*
 * Sells the missing energy for gems. Each time the window is enabled, a coroutine writes the
 * missing amount and its price into the labels one frame later and makes the buy button usable. A
 * tap works the amount and price out afresh, then either sends the player to the home scene's gem
 * window or takes the gems, refills the energy and saves both. Window children are looked up by
 * path at each use, and one that is not found is skipped.
 */
#include "home/menu/win_buy_energy.h"

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

void WinBuyEnergy::Awake() {
    _winBuyEnergy = gameObject();
}

void WinBuyEnergy::Start() {
    // Adding the listener in OnEnable would register it again at every opening, and one tap would
    // then run the handler several times.
    if (engine::Button* buy = BuyButton())
        buy->onClick.AddListener([this] { But_BuyEnergyForGems(); });
}

void WinBuyEnergy::OnEnable() {
    // The amount is measured now, before the coroutine's one-frame wait, and the labels keep it
    // until the window is enabled again.
    StartCoroutine(PrepareWin_buyForGems(MissingEnergy()));
}

int WinBuyEnergy::MissingEnergy() {
    EnergyManager* energy = EnergyManager::Instance();
    // An energy count above the maximum is treated as nothing missing: 50 of 45 gives 0, not -5.
    return energy ? std::max(0, energy->MaxEnergyPublic() - energy->energyCountPublic()) : 0;
}

int WinBuyEnergy::GetPriceForGemForEnergy(int needCurrency) {
    // Multiplying before the integer division keeps the fraction of the rate: 10 energy cost 1500
    // / 45 = 33 gems, while 150 / 45 taken first would give 3 each, so 30. The result is rounded
    // down, and 1 energy costs 3.
    return needCurrency * 150 / 45;
}

engine::Button* WinBuyEnergy::BuyButton() const {
    engine::Transform* found = transform()->Find(pathButtonBuyGems + "_ButtonBuyGreen_GemBig");
    return found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}

engine::Routine WinBuyEnergy::PrepareWin_buyForGems(int needCurrency) {
    co_await engine::NextFrame{};
    priceForGemParam = GetPriceForGemForEnergy(needCurrency);
    if (engine::Transform* label = transform()->Find(pathButtonBuyGems + "_Text_numEnergy"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            text->SetText("+" + std::to_string(needCurrency));
    if (engine::Transform* panel =
            transform()->Find(pathButtonBuyGems + "_ButtonBuyGreen_GemBig/_Panel"))
        if (auto* price = panel->gameObject()->GetComponentInChildren<engine::Text>(true))
            price->SetText(Counter::NumFormatStr(priceForGemParam));
    // Undoes the switch-off a purchase makes in CheckGemAndBuyEnergy, so the offer works again at
    // the next opening.
    if (engine::Button* buy = BuyButton()) buy->interactable = true;
    needEnergyParam = needCurrency;
    AnalyticsManager::MyCustomEvent(A_C_E::qn12_openWinNeedEnergy,
                                    {{A_C_P::userLevel_play, PlayerProfile::LevelPass()}},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

void WinBuyEnergy::But_BuyEnergyForGems() {
    SoundManager::Click();
    // Read again at the tap instead of using needEnergyParam, so energy gained while the window
    // was open is not paid for.
    const int missing = MissingEnergy();
    // A full energy count has nothing to buy.
    if (missing <= 0) return;
    CheckGemAndBuyEnergy(GetPriceForGemForEnergy(missing), missing);
}

void WinBuyEnergy::CheckGemAndBuyEnergy(int gemPrice, int countBuyCurrency) {
    const int gems = PlayerProfile::SavedGems();
    // Exactly enough gems will do. With 20 gems and a price of 33, the gem window is asked for the
    // 13 that are lacking.
    if (gems < gemPrice) {
        if (MainMenuHomeScene* home = MainMenuHomeScene::Instance.get())
            home->OpenWinNeedGems(gemPrice - gems, NEED_GEMS_FOR::energy);
        return;
    }
    // Checked before any gems are taken, so a missing module costs the player nothing.
    EnergyManager* energy = EnergyManager::Instance();
    if (!energy) {
        engine::Log::Warning("WinBuyEnergy:: no energy module; nothing is bought");
        return;
    }
    if (engine::Button* buy = BuyButton()) buy->interactable = false;
    PlayerProfile::SavedGems(gems - gemPrice);
    if (SoundManager* sound = SoundManager::Instance.get())
        SoundManager::PlaySfx(sound->soundPurchased);
    energy->RefillEnergyIfNeeded(countBuyCurrency, true);
    // The gems leave the save file and the energy reaches the preferences in the same moment,
    // the gems first: a game ended in between never keeps the energy without its price.
    PlayerProfile::SavePendingNow();
    engine::Prefs::Save();
    AnalyticsManager::MyCustomEvent(A_C_E::qn11_BuyForGems_Energy, {},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
    DialogueManager::CheckStartedTutorialAndShowNextTutorial();
}

}  // namespace lastwall

#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The gem offer in the energy module's buy window: the missing energy for gems.
class WinBuyEnergy : public engine::Component {
public:
    int priceForGemParam = 0;
    int needEnergyParam = 0;
    engine::Handle<engine::GameObject> _winBuyEnergy;
    // Where the offer's children sit below the window.
    std::string pathButtonBuyGems = "EnergyPanel/Panel/_PanelEnergyBuy/";

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void But_BuyEnergyForGems();
    static int GetPriceForGemForEnergy(int needCurrency);
    void CheckGemAndBuyEnergy(int gemPrice, int countBuyCurrency);

private:
    engine::Routine PrepareWin_buyForGems(int needCurrency);
    engine::Button* BuyButton() const;
    // The energy missing from the maximum; 0 without an energy module.
    static int MissingEnergy();
};

}  // namespace lastwall

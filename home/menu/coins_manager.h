#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// One coin pack of the shop: coins for gems at the profile's rate, with a bonus over the first
// pack; pack 999 is the coins of a rewarded advertisement and only shows its amount.
class CoinsManager : public engine::Component {
public:
    static constexpr int kAdvertisementPack = 999;

    int productId = 0;
    int coinsExchangeCount = 0;
    engine::Handle<engine::GameObject> bonusBlock;
    engine::Handle<engine::GameObject> bonusBlock2;
    engine::Handle<engine::Text> TEXTbonus;
    engine::Handle<engine::Text> TEXTCountCoins;
    engine::Handle<engine::Text> TextName;
    engine::Handle<engine::Text> TextDescription;
    engine::Handle<engine::Text> TextPrice;
    engine::Handle<engine::Button> button;

    void Awake() override;
    void Start() override;
    void ButExchangeCoins4Gems();

    // The bonus a pack of `count` coins shows over the first pack, in whole thousands.
    static int ShownBonus(int count);
};

}  // namespace lastwall

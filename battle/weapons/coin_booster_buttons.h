#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace lastwall {

// The older coin-priced booster buttons: a grenade thrown by the hero, or an air bomb, for
// coins. Their prices come from the game mode when it is there.
class GrenadeBtn : public engine::Component {
public:
    engine::Text* priceTxt = nullptr;
    int price = 50;

    void Start() override;
    void ThrowGrenade();
};

class RocketBtn : public engine::Component {
public:
    engine::Text* priceTxt = nullptr;
    int price = 100;

    void Start() override;
    void FireRocket();
};

}  // namespace lastwall

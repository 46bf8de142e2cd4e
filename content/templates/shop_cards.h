#pragma once

#include <memory>
#include <string>

#include "content/ui/ui_builder.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace lastwall::content {

// The shop's card templates, 150 x 330 each, and its three info popups.
const engine::Template& WeaponCardTemplate();
const engine::Template& BoosterCardTemplate();
const engine::Template& DefenderCardTemplate();
// A popup over the whole of `parent`, hidden: its card component shows one item's details.
engine::GameObject* MakeWeaponInfoPopup(engine::Transform* parent);
engine::GameObject* MakeBoosterInfoPopup(engine::Transform* parent);
engine::GameObject* MakeDefenderInfoPopup(engine::Transform* parent);

// An animator that pulses the object (grow and back, around `scale`) when `trigger` is set.
void AddPulse(engine::GameObject* go, const std::string& trigger, float scale = 1);
// The grey look of unavailable items and disabled buttons, one for the whole shop.
std::shared_ptr<engine::Material> ShopGrayscaleMaterial();
// A price button: background "ButtonBgGreen", a title over "VerticalGroup/Panel" with the
// currency icon "iconCurrencyCoin" and the price label, which it returns in `price`.
engine::Button* MakePriceButton(engine::Transform* parent, const std::string& name,
                                const std::string& sprite, const std::string& titleKey,
                                const Place& place, engine::Text** price,
                                const std::string& currencyIcon = "Icons/Currency/currency0");

}  // namespace lastwall::content

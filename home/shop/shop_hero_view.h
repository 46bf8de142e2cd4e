#pragma once

#include "core/tables/item_types.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace engine {
class Image;
}

namespace lastwall {

class CharacterManagerBySlot;

// Draws the hero model the shop's hero switch shows into this UI rectangle, feet at the bottom:
// the models stand in the world, out of every camera's sight, and the shop panel covers the
// world anyway. The models' holder is active only while this view is. The icon of the weapon
// shown sits above the hero, as every model is drawn with the same figure.
class ShopHeroView : public engine::Graphic {
public:
    engine::Handle<CharacterManagerBySlot> heroes;
    engine::Handle<engine::Image> weaponIcon;
    // World units from the bottom of the rectangle to its top.
    float worldHeight = 2.6f;
    // Where the feet stand in the rectangle, as a share of its width and height.
    engine::Vec2 feetAt{0.42f, 0.04f};

    ShopHeroView() { raycastTarget = false; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Populate(engine::UiDrawContext& context) const override;

private:
    void ShowModels(bool act);
    // The gun type whose icon is shown.
    GunType iconType_ = GunType::None;
};

}  // namespace lastwall

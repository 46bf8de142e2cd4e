/*
 * Draws the shop's current hero into a UI rectangle and keeps the weapon icon in step with the
 * hero's gun type. Enabling and disabling the view switch the models' object along with it.
 * LateUpdate looks the icon up in the weapon catalogue, and Populate builds a camera from the
 * rectangle's corners and submits the skeleton through it. Both fetch the hero again through the
 * heroes handle on each call, so a switched hero needs no notice.
 */
#include "home/shop/shop_hero_view.h"

#include <algorithm>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lastwall {

void ShopHeroView::OnEnable() {
    ShowModels(true);
}

void ShopHeroView::OnDisable() {
    ShowModels(false);
}

void ShopHeroView::ShowModels(bool act) {
    if (CharacterManagerBySlot* switcher = heroes.get()) switcher->gameObject()->SetActive(act);
}

void ShopHeroView::LateUpdate() {
    const CharacterManagerBySlot* switcher = heroes.get();
    const PlayerController* hero = switcher ? switcher->currentPlayer.get() : nullptr;
    engine::Image* icon = weaponIcon.get();
    // An empty sprite keeps the lookup going on later frames, so an icon manager that appears late
    // is still picked up.
    if (!icon || !hero || (hero->currentGunType == iconType_ && icon->sprite)) return;
    iconType_ = hero->currentGunType;
    // Cleared first, so a gun type without a catalogue entry ends with a disabled icon, not the
    // previous weapon's.
    icon->sprite = nullptr;
    const auto& catalogue = PlayerProfile::weaponsList;
    // The search runs to the end: if ids 2 and 5 share the gun type, the icon of 5 stays.
    for (size_t id = 0; id < catalogue.size(); ++id)
        if (catalogue[id].gunType == iconType_ && IconsItemsManager::Instance)
            icon->sprite = IconsItemsManager::Instance->GetIconItemByType(static_cast<int>(id),
                                                                          TYPE_ITEM::WEAPON);
    icon->SetEnabled(icon->sprite != nullptr);
}

void ShopHeroView::Populate(engine::UiDrawContext& context) const {
    const CharacterManagerBySlot* switcher = heroes.get();
    const PlayerController* hero = switcher ? switcher->currentPlayer.get() : nullptr;
    const auto* figure = hero ? hero->GetComponent<engine::SkeletonRenderer>() : nullptr;
    if (!figure || !figure->isActiveAndEnabled() || worldHeight <= 0) return;
    const auto corners = ScreenCorners(context, rectTransform()->rect());
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    const float width = right - left, height = bottom - top;
    // The height divides below, so an empty rectangle has to stop here.
    if (width <= 0 || height <= 0) return;
    // A camera whose picture is this rectangle, looking at the hero's feet from above them.
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // Corner y grows downwards while the camera's rectangle counts from the screen's bottom: with
    // a screen 1000 high, a bottom at 900 gives y 100.
    const engine::Rect pixels{left, screenHeight - bottom, width, height};
    const float worldWidth = worldHeight * width / height;
    const engine::Vec2 feet = hero->transform()->position().xy();
    // The eye is the rectangle's centre, so it is offset from the feet by what feetAt lacks of one
    // half: 2.6 * (0.5 - 0.04) puts it 1.196 units above them.
    const engine::Vec2 eye{feet.x + worldWidth * (0.5f - feetAt.x),
                           feet.y + worldHeight * (0.5f - feetAt.y)};
    const engine::CameraView view(eye, worldHeight / 2, width / height, pixels,
                                  engine::Screen::height());
    figure->Submit(context.list, view);
}

}  // namespace lastwall

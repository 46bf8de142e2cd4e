/*
 * Shows a message at a world point by one of two paths. Both ShowText overloads take a pooled copy
 * of the template, parent it under a scene menu and map the point through the main camera onto the
 * canvas, while MenuShowText creates a copy at a transform's position and schedules its removal.
 * On either path the copy is placed and filled in before it is activated, so it does not appear
 * with unset or earlier contents.
 */
#include "core/feedback/floating_text_manager.h"

#include <algorithm>

#include "core/profile/player_profile.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"

namespace lastwall {

namespace {
// How long a menu text without an animator stays.
constexpr float kMenuTextFallbackSeconds = 2;

engine::Transform* MenuTransform(const engine::Handle<engine::Component>& menu) {
    return menu ? menu->transform() : nullptr;
}

// Any scene other than the room scene counts as a battle. The result is null while that menu's
// handle is empty, and TakePooledCopy then leaves the copy's parent as it is.
engine::Transform* PooledTextParent() {
    if (engine::SceneManager::GetActiveScene().name == PlayerProfile::NameSceneRoomGame)
        return MenuTransform(FloatingTextManager::roomMenu);
    return MenuTransform(FloatingTextManager::battleMenu);
}

// The next pooled copy, parented under the scene's menu manager keeping its local placement.
engine::GameObject* TakePooledCopy(const engine::Template* source, engine::Transform* parent) {
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(source, false);
    if (copy && parent) copy->transform()->SetParent(parent, false);
    return copy;
}
// The texts live on the menu canvas: a world point of the battle is placed where the main camera
// shows it.
void PlaceOnScreen(engine::GameObject& copy, engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    // The canvas is looked up through the parents, so the copy has to be parented before it is
    // placed. Without a camera or canvas the world coordinates are used unchanged.
    const auto* canvas = copy.GetComponentInParent<engine::Canvas>();
    if (!camera || !canvas) {
        copy.transform()->SetPosition({world.x, world.y, 0});
        return;
    }
    const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    copy.transform()->SetPosition(
        engine::CanvasSpace::For(*canvas).ScreenToWorld({screen.x, screen.y}));
}
}  // namespace

void FloatingTextManager::ShowText(const std::string& message, engine::Vec2 ownerPosition,
                                   engine::Vec2 localTextOffset, engine::Color textColor,
                                   int textSize) {
    engine::Log::Debug("FloatingText::ShowText::", message);
    if (!FloatingText) {
        engine::Log::Error("Need place FloatingText to GameManage object");
        return;
    }
    engine::GameObject* copy = TakePooledCopy(FloatingText, PooledTextParent());
    if (!copy) return;
    PlaceOnScreen(*copy, ownerPosition + localTextOffset);
    // The text is given the owner's position without the offset; the offset affects only where the
    // copy is placed.
    if (auto* text = copy->GetComponent<lastwall::FloatingText>())
        text->SetText(message, textColor, ownerPosition, textSize);
    copy->SetActive(true);
}

void FloatingTextManager::ShowText(const FloatingTextParameter& para, engine::Vec2 ownerPosition) {
    if (!FloatingText) {
        engine::Log::Error("Need place FloatingText to GameManage object");
        return;
    }
    // Parents under the battle menu whatever scene is active, unlike the overload above.
    engine::GameObject* copy = TakePooledCopy(FloatingText, MenuTransform(battleMenu));
    if (!copy) return;
    const engine::Vec2 point = ownerPosition + para.localTextOffset;
    PlaceOnScreen(*copy, point);
    // A size of 0 keeps the template's own font size.
    if (auto* text = copy->GetComponent<lastwall::FloatingText>())
        text->SetText(para.message, para.textColor, point, 0);
    copy->SetActive(true);
}

void FloatingTextManager::MenuShowText(const std::string& message, engine::Transform* ownerPosition,
                                       engine::Vec3 localTextOffset, engine::Color textColor,
                                       int textSize) {
    engine::Log::Debug("REWARD INFO === ", message);
    if (!FloatingText) {
        engine::Log::Debug("Need place FloatingText to GameManage object");
        return;
    }
    engine::Vec3 at = ownerPosition->position() + localTextOffset;
    engine::GameObject* copy =
        engine::Instantiate(*FloatingText, at, engine::Quat::Identity(), nullptr);
    // The first of the two paths that exists becomes the parent. With neither, the error is logged
    // and the copy is still shown, without a parent.
    engine::GameObject* canvas = engine::GameObject::Find("/HomeMenu$$/SafeArea");
    if (!canvas) canvas = engine::GameObject::Find("/CanvasMenuManager$$/SafeArea");
    if (canvas)
        copy->transform()->SetParent(canvas->transform(), false);
    else
        engine::Log::Error("Not find eny canvas for show bonus text");
    // Parenting with false keeps the local placement, so the canvas's own transform can shift the
    // copy; this puts it back on the world point.
    copy->transform()->SetPosition(at);
    if (auto* text = copy->GetComponent<lastwall::FloatingText>())
        text->SetText(message, textColor, at.xy(), textSize);
    copy->SetActive(true);
    // Menu copies are not pooled: each is removed once its animation has played.
    float life = kMenuTextFallbackSeconds;
    // Layer 0's current state decides the lifetime. The floor of 0.1 keeps a state of length 0
    // from removing the text at once.
    if (auto* animator = copy->GetComponent<engine::Animator>())
        life = std::max(animator->GetCurrentAnimatorStateInfo(0).length, 0.1f);
    engine::Destroy(copy, life);
}

}  // namespace lastwall

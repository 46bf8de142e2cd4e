/*
 * Builds two independent scene pieces: a black layer on a canvas of its own, and a floating-text
 * manager that shares one object and one template with its pool.
 */
#include "content/scenes/scene_parts.h"

#include "content/templates/floating_text.h"
#include "content/ui/ui_builder.h"
#include "core/feedback/black_screen_ui.h"
#include "core/feedback/floating_text_manager.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lastwall::content {

void AddFadeLayer() {
    engine::Canvas* canvas = MakeCanvas("BlackScreen", 100);
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // Zero alpha hides the layer but doesn't stop it taking input, so raycasts are turned off
    // separately.
    group->blocksRaycasts = false;
    canvas->gameObject()->AddComponent<engine::Image>()->color = engine::Color::Black();
    canvas->gameObject()->AddComponent<BlackScreenUI>();
}

void AddFloatingTexts() {
    engine::GameObject* go = engine::CreateObject("FloatingTextManager");
    auto* pool = go->AddComponent<SpawnSystemHelper>();
    pool->objectsToPreload = {&FloatingTextTemplate()};
    // Paired by index with the list above: eight copies of the one template.
    pool->objectsToPreloadTimes = {8};
    go->AddComponent<FloatingTextManager>()->FloatingText = &FloatingTextTemplate();
}

}  // namespace lastwall::content

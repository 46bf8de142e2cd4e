#include "content/scenes/home_scene.h"

#include "content/templates/energy_manager.h"
#include "content/templates/floating_text.h"
#include "content/templates/reward_window.h"
#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "core/feedback/black_screen_ui.h"
#include "core/shell/safe_area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall::content {

namespace {
void AddMenuCanvas() {
    engine::Canvas* canvas = MakeCanvas("HomeMenu$$", 0);
    canvas->gameObject()->AddComponent<MainMenuHomeScene>();
    engine::Transform* root = canvas->transform();
    MakeImage(root, "Background", "Sprites/home_background", Place::Stretch());
    engine::Transform* safe = MakeRect(root, "SafeArea", Place::Stretch())->transform();
    safe->gameObject()->AddComponent<SafeArea>();
    MakeImage(safe, "Title", "Sprites/logo", Place::At({0.5f, 1}, {0, -40}, {420, 210}));
}

void AddFadeLayer() {
    engine::Canvas* canvas = MakeCanvas("BlackScreen", 100);
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    canvas->gameObject()->AddComponent<engine::Image>()->color = engine::Color::Black();
    canvas->gameObject()->AddComponent<BlackScreenUI>();
}

}  // namespace

void BuildHomeScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    AddMenuCanvas();
    AddEnergyManager(10);
    AddRewardClient(40);
    AddFloatingTextManager();
    AddToast(50);
    AddFadeLayer();
}

}  // namespace lastwall::content

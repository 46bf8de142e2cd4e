#include "content/scenes/home_scene.h"

#include "content/templates/floating_text.h"
#include "content/templates/minimize_guard.h"
#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "core/feedback/black_screen_ui.h"
#include "core/feedback/floating_text_manager.h"
#include "core/shell/safe_area.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/device/app_update_manager_my.h"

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

void AddFloatingTexts() {
    engine::GameObject* go = engine::CreateObject("FloatingTextManager");
    auto* pool = go->AddComponent<SpawnSystemHelper>();
    pool->objectsToPreload = {&FloatingTextTemplate()};
    pool->objectsToPreloadTimes = {8};
    go->AddComponent<FloatingTextManager>()->FloatingText = &FloatingTextTemplate();
}
}  // namespace

void BuildHomeScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    AddMenuCanvas();
    AddFloatingTexts();
    AddToast(50);
    AddFadeLayer();
    engine::CreateObject("AppUpdateManagerMy")->AddComponent<AppUpdateManagerMy>();
    AddMinimizeGuard(90);
}

}  // namespace lastwall::content

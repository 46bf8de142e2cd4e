#include "content/scenes/home_scene.h"

#include "content/scenes/scene_parts.h"
#include "content/templates/dialogue_layer.h"
#include "content/templates/energy_manager.h"
#include "content/templates/minimize_guard.h"
#include "content/templates/reward_window.h"
#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "core/shell/safe_area.h"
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
}  // namespace

void BuildHomeScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    AddMenuCanvas();
    AddEnergyManager(10);
    AddRewardClient(40);
    AddFloatingTexts();
    AddDialogueLayer(false);
    AddToast(50);
    AddFadeLayer();
    engine::CreateObject("AppUpdateManagerMy")->AddComponent<AppUpdateManagerMy>();
    AddMinimizeGuard(90);
}

}  // namespace lastwall::content

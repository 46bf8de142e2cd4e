#include "content/scenes/home_scene.h"

#include <string>

#include "content/scenes/scene_parts.h"
#include "content/scenes/shop_ui.h"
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
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/device/app_update_manager_my.h"

namespace lastwall::content {

namespace {
engine::Text* AddCurrencyCount(engine::Transform* panel, const std::string& name,
                               const std::string& icon, float y) {
    MakeImage(panel, name + "Icon", icon, Place::At({1, 1}, {-230, y}, {52, 52}));
    return MakeText(panel, name, "0", 34, Place::At({1, 1}, {-60, y}, {160, 52}),
                    engine::TextAnchor::MiddleLeft);
}

// The home menu with the currency counts; the screen's controls join it with their issues.
void AddMainMenuPanel(MainMenuHomeScene& home, engine::Transform* safe) {
    engine::Transform* panel = MakeRect(safe, "MainMenuPanel", Place::Stretch())->transform();
    home.mainMenuPanel = panel->gameObject();
    home.coinsText = AddCurrencyCount(panel, "Coins", "Icons/Currency/currency0", -44);
    home.gemsText = AddCurrencyCount(panel, "Gems", "Icons/Currency/currency1", -104);
}

void AddMenuCanvas() {
    engine::Canvas* canvas = MakeCanvas("HomeMenu$$", 0);
    auto* home = canvas->gameObject()->AddComponent<MainMenuHomeScene>();
    engine::Transform* root = canvas->transform();
    MakeImage(root, "Background", "Sprites/home_background", Place::Stretch());
    engine::Transform* safe = MakeRect(root, "SafeArea", Place::Stretch())->transform();
    safe->gameObject()->AddComponent<SafeArea>();
    MakeImage(safe, "Title", "Sprites/logo", Place::At({0.5f, 1}, {0, -40}, {420, 210}));
    AddMainMenuPanel(*home, safe);
    AddShopUI(*home, safe);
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

/*
 * Assembles the home screen and supplies the window and button helpers its parts are built with.
 * BuildHomeScene makes the camera and event system, then the menu canvases, then the modules
 * around them. One MainMenuHomeScene component on the menu canvas ties the parts together: the
 * builders store their objects in its fields and bind clicks to its methods, so it has to exist
 * before they run. The numbers given to the canvases and layers decide what covers what, from the
 * menu at 0 up to the minimize guard at 90.
 */
#include "content/scenes/home_scene.h"

#include "content/scenes/home_parts.h"
#include "content/scenes/scene_parts.h"
#include "content/templates/dialogue_layer.h"
#include "content/templates/energy_manager.h"
#include "content/templates/minimize_guard.h"
#include "content/templates/reward_window.h"
#include "content/templates/toast.h"
#include "core/shell/safe_area.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/device/app_update_manager_my.h"
#include "services/energy/energy_manager.h"

namespace lastwall::content {

// Returns the inner frame because content is laid out in it. To show or hide the whole window,
// dimming included, callers take the frame's parent().
engine::Transform* MakeHomeWindow(engine::Transform* parent, const std::string& name,
                                  engine::Vec2 size) {
    engine::Image* window = MakeImage(parent, name, "", Place::Stretch(), kHomeDim);
    return MakeImage(window->transform(), "BG", "Sprites/panel_frame",
                     Place::At({0.5f, 0.5f}, {0, 0}, size))
        ->transform();
}

engine::Button* MakeHomeButton(engine::Transform* parent, const std::string& name,
                               const std::string& sprite, const std::string& label,
                               const Place& place, std::function<void()> action) {
    engine::Button* button = MakeButton(parent, name, sprite, label, place);
    button->onClick.AddListener(std::move(action));
    return button;
}

engine::Button* MakeCloseButton(engine::Transform* frame, std::function<void()> action) {
    return MakeHomeButton(frame, "ButtonClose", "Sprites/icon_close", "",
                          Place::At({1, 1}, {-14, -14}, {64, 64}), std::move(action));
}

namespace {
// Clicks on the second canvas call the component that lives on the first one by reference, so the
// two canvases must be destroyed together.
void AddMenuCanvas() {
    engine::Canvas* canvas = MakeCanvas("HomeMenu$$", 0);
    engine::Transform* root = canvas->transform();
    MakeImage(root, "Background", "Sprites/home_background", Place::Stretch());
    engine::Transform* safe = MakeRect(root, "SafeArea", Place::Stretch())->transform();
    safe->gameObject()->AddComponent<SafeArea>();
    auto* home = canvas->gameObject()->AddComponent<MainMenuHomeScene>();
    AddHomeMenu(*home, safe);
    // The map, settings and windows cover the energy bar.
    engine::Transform* windows = MakeCanvas("HomeWindows", 20)->transform();
    engine::Transform* windowsSafe = MakeRect(windows, "SafeArea", Place::Stretch())->transform();
    windowsSafe->gameObject()->AddComponent<SafeArea>();
    AddHomeMap(*home, windowsSafe);
    // Settings and windows go on the canvas root, not in the safe area, so their dimming reaches
    // the screen edges. They come after the map and so are drawn over it.
    AddHomeSettings(*home, windows);
    AddHomeWindows(*home, windows);
}
}  // namespace

void BuildHomeScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    AddMenuCanvas();
    // The buy window belongs to the energy module, so the module is built first and the gem offer
    // is then added into its window. A null window is accepted and adds nothing.
    AddEnergyGemOffer(AddEnergyManager(10)->_winBuyEnergy.get());
    AddRewardClient(40);
    AddFloatingTexts();
    AddDialogueLayer(false);
    AddToast(50);
    AddFadeLayer();
    engine::CreateObject("AppUpdateManagerMy")->AddComponent<AppUpdateManagerMy>();
    AddMinimizeGuard(90);
}

}  // namespace lastwall::content

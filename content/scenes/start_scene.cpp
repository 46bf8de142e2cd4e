/*
 * Builds the first scene: the camera, the event system, the managers, the splash canvas and last
 * the remote settings object. AddPersistentManagers creates the profile, service, ad, mode and
 * level objects in an order that partly matters, and AddSplash hands FlashScene its widgets and
 * the name of the scene to load. The level data go into GameLevelSetup as lists, with enemy
 * templates keyed by name and backdrops by level range.
 */
#include "content/scenes/start_scene.h"

#include "battle/waves/game_level_setup.h"
#include "battle/waves/level_wave.h"
#include "content/templates/core_service_objects.h"
#include "content/templates/enemies.h"
#include "content/templates/icons_manager.h"
#include "content/templates/tutorial_manager.h"
#include "content/ui/ui_builder.h"
#include "core/profile/profile_scene_objects.h"
#include "core/shell/flash_scene.h"
#include "core/shell/fps_display.h"
#include "core/shell/game_mode.h"
#include "core/shell/safe_area.h"
#include "core/tables/io_json_stores.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/remote/remote_settings_my.h"

namespace lastwall::content {

void AddBattleBackdrops(GameLevelSetup& setup) {
    // First and last level of each backdrop, following on without a gap. Row i goes with picture
    // i: i = 1 gives "Sprites/battle_sky1" for levels 10 to 29. Changing the number of rows means
    // changing the loop's limit too.
    const int ranges[][2] = {{0, 9}, {10, 29}, {30, 100000}};
    for (int i = 0; i < 3; ++i) {
        GameLevelSetup::BackgroundInfo entry;
        entry.backgroundSprite =
            engine::Sprites::LoadOrPlaceholder("Sprites/battle_sky" + std::to_string(i));
        entry.startLevel = ranges[i][0];
        entry.endLevel = ranges[i][1];
        // Entries are appended, so a second call on the same setup would list the backdrops twice.
        setup.backgroundList.push_back(entry);
    }
}

namespace {
// The level data of the battles: the level holder, the enemy templates by unit id and the
// backdrops by levels passed.
void AddGameLevelSetup() {
    engine::GameObject* go = engine::CreateObject("GameLevelSetup");
    auto* setup = go->AddComponent<GameLevelSetup>();
    // The list gets a single holder, which sits on the same object as the setup.
    setup->levelWavesInGame = {go->AddComponent<LevelWave>()};
    for (const engine::Template* unit : EnemyTemplates())
        setup->enemyArray.push_back({unit->name, unit});
    AddBattleBackdrops(*setup);
}

void AddPersistentManagers() {
    // The profile comes first: its first frame loads the save that the others read.
    AddProfileObjects();
    AddCoreServiceObjects();
    engine::Instantiate(IconsItemsManagerTemplate());
    engine::CreateObject("AdsManager")->AddComponent<AdsManager>();
    engine::CreateObject("AdMediationManager")->AddComponent<AdMediationManager>();
    engine::CreateObject("GameMode")->AddComponent<GameMode>();
    engine::CreateObject("FPSDisplay")->AddComponent<FPSDisplay>();
    AddGameLevelSetup();
    // The level setup reads the unit records on its first frame.
    engine::CreateObject("UnitStore")->AddComponent<IOJsonUnit>();
    AddTutorialManager();
}

void AddSplash(const std::string& sceneAfterSplash) {
    engine::Canvas* canvas = MakeCanvas("FlashCanvas", 0);
    engine::Transform* root = canvas->transform();
    MakeImage(root, "Background", "Sprites/splash_background", Place::Stretch());
    // The background hangs on the canvas root and fills it, while the logo, the version and the
    // loading bar are children of this rectangle and move with it.
    engine::Transform* safe = MakeRect(root, "SafeArea", Place::Stretch())->transform();
    safe->gameObject()->AddComponent<SafeArea>();
    MakeImage(safe, "Logo", "Sprites/logo", Place::At({0.5f, 0.5f}, {0, 60}, {520, 260}));
    engine::Text* version =
        MakeText(safe, "Version", "", 22, Place::At({1, 0}, {-20, 16}, {240, 36}),
                 engine::TextAnchor::LowerRight);

    engine::Transform* loading =
        MakeRect(safe, "Loading", Place::At({0.5f, 0}, {0, 90}, {720, 90}))->transform();
    engine::Slider* bar = MakeBar(loading, "Bar", "Sprites/progress_frame", "Sprites/progress_fill",
                                  Place::At({0.5f, 0}, {0, 0}, {720, 44}));
    engine::Text* percent =
        MakeText(loading, "Percent", "0%", 28, Place::At({0.5f, 1}, {0, 0}, {300, 40}));

    auto* splash = canvas->gameObject()->AddComponent<FlashScene>();
    splash->sceneLoad = sceneAfterSplash;
    // The parent of both the bar and the percentage, so hiding it hides the two together and
    // leaves the logo and version in place.
    splash->LoadingObj = loading->gameObject();
    splash->slider = bar;
    splash->progressText = percent;
    splash->versionText = version;
}
}  // namespace

void BuildStartScene(engine::Scene&, const std::string& sceneAfterSplash) {
    MakeMainCamera();
    MakeEventSystem();
    AddPersistentManagers();
    AddSplash(sceneAfterSplash);
    engine::CreateObject("RemoteSettingsMy")->AddComponent<RemoteSettingsMy>();
}

}  // namespace lastwall::content

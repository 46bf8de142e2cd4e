// The battle's view: the camera on a rig the scene lowers onto the field at the level start, and
// the sky, wreckage and ground of the levels passed, the sky and the wreckage parallax layers of
// the camera.
#include <memory>
#include <string>

#include "battle/state/background_prallax_controller.h"
#include "battle/state/camera_controller.h"
#include "battle/state/camera_fit.h"
#include "battle/state/update_background.h"
#include "battle/waves/game_level_setup.h"
#include "content/scenes/playing_scene.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall::content {

namespace {
// The battle is laid out for a view 10 units high on a wide screen; narrower screens show the
// same width (the fit's 10.2 units at size 3, scaled to size 5).
constexpr float kViewHalfHeight = 5;
constexpr float kSceneWidth = 10.204445f * kViewHalfHeight / 3;
// The camera starts this high and comes down while the level starts.
constexpr float kDescentHeight = 3;
// The view's edges may go from just left of the wall to the spawn points.
constexpr float kLimitLeft = -8.9f;
constexpr float kLimitRight = 11.5f;
// The pictures are 100 pixels a unit; the ground strip and the sky are stretched to cover the
// view wherever the camera can go, the sky 11.5 units high so the descent never shows its edge.
constexpr float kGroundScaleY = 10.0f / 7.2f;
constexpr float kGroundScaleX = 1.65f;
constexpr float kSkyScaleY = 1.6f;
// The foot of the wreckage layer, just under the top of the ground strip's grass.
constexpr float kRuinsBase = -1.9f;

// The rig's way down: fast at first, settling on the field.
std::shared_ptr<const engine::AnimatorController> DescentController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(
        {.name = "CameraDescent",
         .length = PlayerProfile::waitStartCWhenCameraMoveDovn,
         .animate = [](engine::GameObject& rig, float t) {
             const float left = 1 - t;
             rig.transform()->SetPosition({0, kDescentHeight * left * left * left, 0});
         }});
    return controller;
}

// Which of the level ranges the run's level setup picks (the first without one).
int RangeIndex() {
    GameLevelSetup* setup = GameLevelSetup::Instance.get();
    const GameLevelSetup::BackgroundInfo* entry =
        setup && PlayerProfile::gameData ? setup->GetBackground() : nullptr;
    return entry ? static_cast<int>(entry - setup->backgroundList.data()) : 0;
}

engine::Camera* AddCamera() {
    engine::GameObject* rig = engine::CreateObject("CameraRig");
    engine::Camera* camera = MakeMainCamera({0.45f, 0.62f, 0.8f, 1});
    camera->transform()->SetParent(rig->transform());
    camera->orthographicSize = kViewHalfHeight;
    auto* fit = camera->gameObject()->AddComponent<CameraScript>();
    fit->baseOrthographicSize = kViewHalfHeight;
    fit->sceneWidth = kSceneWidth;
    fit->_camera = camera;
    auto* pan = camera->gameObject()->AddComponent<CameraController>();
    pan->limitLeft = kLimitLeft;
    pan->limitRight = kLimitRight;
    rig->transform()->SetPosition({0, kDescentHeight, 0});
    rig->AddComponent<engine::Animator>()->SetController(DescentController());
    return camera;
}

void AddBackdrop(engine::Camera* camera) {
    const std::string range = std::to_string(RangeIndex());
    engine::SpriteRenderer* sky =
        MakeSprite("Background", "Sprites/battle_sky" + range, {0, 0, 0}, kSkyScaleY, -100);
    sky->gameObject()->AddComponent<UpdateBackground>();
    // The sky's top starts at the top of the raised view.
    sky->transform()->SetPosition(
        {0, kDescentHeight + kViewHalfHeight - sky->bounds().extents.y, 0});
    engine::SpriteRenderer* ground = MakeSprite(
        "Ground", "Sprites/battle_ground" + range,
        {(kLimitLeft + kLimitRight) / 2, -5 + 1.28f * kGroundScaleY, 0}, kGroundScaleY, -90);
    ground->transform()->SetLocalScale({kGroundScaleX, kGroundScaleY, 1});
    // The wreckage between the city and the field, standing behind the grass.
    engine::SpriteRenderer* ruins =
        MakeSprite("Ruins", "Sprites/battle_ruins" + range,
                   {(kLimitLeft + kLimitRight) / 2, kRuinsBase + 1.28f, 0}, 1, -95);
    ruins->transform()->SetLocalScale({kGroundScaleX, 1, 1});

    auto* parallax = engine::CreateObject("Parallax")->AddComponent<BackgroundPrallaxController>();
    parallax->cameraTransform = camera->transform();
    parallax->parallaxObjects.push_back({.transform = sky->transform(),
                                         .horizontalParallaxScale = 0.85f,
                                         .verticalParallaxScale = 0.5f,
                                         .restrictVerticalMovement = true});
    // Nearer than the sky: it keeps more of its place on the field and none of the descent.
    parallax->parallaxObjects.push_back({.transform = ruins->transform(),
                                         .horizontalParallaxScale = 0.4f,
                                         .verticalParallaxScale = 0});
}
}  // namespace

void AddBattleView() {
    AddBackdrop(AddCamera());
}

}  // namespace lastwall::content

// Presses in the real defence scene: a press a control takes goes to that control alone and never
// fires or moves the hero; in joystick mode the joystick moves the hero and never fires, while a
// touch on the field fires.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "battle/hero/dynamic_joystick.h"
#include "battle/hero/hero_scene.h"
#include "battle/hero/player_controller.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;
using lastwall::testing::BattleScreenPoint;

namespace {
constexpr int kUzi = 1;
const std::string kMenu = "/CanvasMenuManager$$/SafeArea";
const std::string kUi = kMenu + "/UI";

// The shots the hero fires while it lives.
struct ShotCounter {
    int shots = 0;
    ShotCounter() {
        PlayerController::OnSpendBullet.Add([this](int) { ++shots; }, this);
    }
    ~ShotCounter() { PlayerController::OnSpendBullet.RemoveOwner(this); }
};

void RunToFrame(BattleScene& scene, int frame) {
    scene.runtime().RunFrames(frame - engine::Time::frameCount());
}

std::optional<engine::Vec2> ScreenCentreOfPath(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? engine::ScreenCentreOf(*object) : std::nullopt;
}

void ArmedWithDebugButtons() {
    lastwall::testing::UziShotgunPistol(30, 30);
    PlayerProfile::gameData->debugButtonsFinishLevel = true;
}
}  // namespace

// A finger tap and a mouse click on each control of the battle screen: the control does its work
// and no shot is fired, no bullet spent and the hero stays where it stood. The same press on the
// field fires, which shows the count works.
TEST(BattleTouch, APressOnAControlNeverReachesTheField) {
    struct Case {
        const char* name;
        std::string path;
        bool fires;
        std::function<void(BattleScene&)> before;  // just before the press
    };
    const auto nothing = [](BattleScene&) {};
    const std::vector<Case> cases = {
        {"the field", "", true, nothing},
        {"the pause button", kUi + "/PauseButton", false, nothing},
        {"the chosen weapon's slot", kUi + "/WeaponSlots/WeaponSlot0/Item", false, nothing},
        {"another weapon's slot", kUi + "/WeaponSlots/WeaponSlot1/Item", false, nothing},
        {"a booster slot", kUi + "/BoosterSlots/BoosterSlot0", false, nothing},
        {"the debug WIN button", kUi + "/ButtonsFinishLevel/WinButton", false, nothing},
        {"the debug LOSE button", kUi + "/ButtonsFinishLevel/LoseButton", false, nothing},
        {"the continue window", kMenu + "/WindowContinue/Frame/Title", false,
         [](BattleScene& scene) { scene.FallWithGems(100); }},
    };
    for (const Case& c : cases) {
        for (const bool mouse : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (mouse ? ", mouse" : ", finger"));
            BattleScene scene(ArmedWithDebugButtons);
            RunToFrame(scene, 300);
            c.before(scene);
            scene.RunSeconds(2);
            const std::optional<engine::Vec2> at =
                c.path.empty() ? BattleScreenPoint({1, -1}) : ScreenCentreOfPath(c.path);
            ASSERT_TRUE(at) << "no control at " << c.path;
            const int frame = engine::Time::frameCount() + 2;
            if (mouse)
                scene.frontEnd().timeline().Click(frame, *at);
            else
                scene.frontEnd().timeline().Tap(frame, *at);
            const engine::Transform* hero = scene.battle().Player->transform();
            const float heroY = hero->position().y;
            ShotCounter counter;
            scene.RunSeconds(1);
            EXPECT_EQ(counter.shots > 0, c.fires);
            const int bullets = PlayerProfile::gameData->playerWeapons[kUzi].bulletsCount;
            EXPECT_EQ(bullets < 30, c.fires);
            if (!c.fires) {
                EXPECT_FLOAT_EQ(hero->position().y, heroY) << "the hero stayed";
            }
        }
    }
}

// Joystick mode: a finger on the joystick's ring drags it up past the ring and holds it there
// for 4 s. The ring comes under the finger, the knob stays under the finger all along, the hero
// glides up and nothing fires; then a tap on the field fires, straight right.
TEST(BattleTouch, TheJoystickMovesTheHeroAndNeverFires) {
    const engine::Vec2 press{200, 180}, above{200, 430};
    BattleScene scene([] {
        lastwall::testing::UziShotgunPistol(30, 30);
        PlayerProfile::gameData->isControlByJoystick = true;
    });
    auto* joystick = engine::FindObjectOfType<DynamicJoystick>();
    ASSERT_NE(joystick, nullptr);
    RunToFrame(scene, 380);
    PlayerController* hero = scene.battle().Player;
    hero->movePercent = hero->targetPercent = 0.8f;  // low on the wall, room to glide up
    engine::InputTimeline& input = scene.frontEnd().timeline();
    const int down = 390;
    input.TouchDown(down, press);
    for (int i = 1; i <= 60; ++i) input.TouchMove(down + i, press + (above - press) * (i / 60.0f));
    input.TouchUp(down + 300, above);
    input.Tap(down + 330, BattleScreenPoint({2, 1}));
    ShotCounter counter;
    RunToFrame(scene, down + 1);
    const float startY = hero->transform()->position().y;
    const std::optional<engine::Vec2> ring =
        engine::ScreenCentreOf(*joystick->background->gameObject());
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->x, press.x, 1);
    EXPECT_NEAR(ring->y, press.y, 1) << "the ring under the finger";
    for (int frame = down + 1; frame < down + 300; frame += 10) {
        RunToFrame(scene, frame);
        SCOPED_TRACE(frame);
        ASSERT_TRUE(joystick->handle->gameObject()->activeInHierarchy()) << "the knob shows";
        const std::optional<engine::Vec2> knob =
            engine::ScreenCentreOf(*joystick->handle->gameObject());
        ASSERT_TRUE(knob);
        const engine::Vec2 finger =
            frame <= down + 60 ? press + (above - press) * ((frame - down) / 60.0f) : above;
        EXPECT_LT((*knob - finger).Length(), 40) << "under the finger";
    }
    RunToFrame(scene, down + 310);
    EXPECT_EQ(counter.shots, 0) << "the joystick never fires";
    EXPECT_GT(hero->transform()->position().y, startY + 1) << "the hero glided up the wall";
    RunToFrame(scene, down + 360);
    EXPECT_GT(counter.shots, 0) << "a tap on the field fires";
    EXPECT_FLOAT_EQ(hero->directionShoot.y, 0) << "straight right";
}

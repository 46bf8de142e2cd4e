// What the battle screen shows: the home screen's energy bar stays off it, and a drop lands where
// the player can see and tap it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_scene.h"
#include "battle/hero/hero_scene.h"
#include "battle/weapons/coin_item.h"
#include "battle/weapons/give_coin_when_die.h"
#include "content/templates/enemies.h"
#include "content/templates/energy_manager.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"
#include "services/energy/energy_manager.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;
using lastwall::testing::BattleScreenPoint;

namespace {
const std::string kUi = "/CanvasMenuManager$$/SafeArea/UI";

// A UI object's rectangle on the screen (origin bottom left).
engine::Rect ScreenBoxOf(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    const auto* canvas = object->GetComponentInParent<engine::Canvas>();
    const engine::CanvasSpace space = engine::CanvasSpace::For(*canvas);
    const float height = static_cast<float>(engine::Screen::height());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Vec3 corner : object->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
        const engine::Vec2 p = space.ToScreen(corner);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, height - p.y), y1 = std::max(y1, height - p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}
}  // namespace

// The energy module comes from the home screen with its bar and buy window: the battle hides
// both (the module keeps counting) and the next scene has them back.
TEST(BattleScreen, TheHomeScreensEnergyBarStaysOffTheBattle) {
    EnergyManager* energy = nullptr;
    BattleScene scene([&] { energy = content::AddEnergyManager(10); });
    ASSERT_NE(energy, nullptr);
    auto* display = energy->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isActiveAndEnabled()) << "no bar and no buy window over the battle";
    EXPECT_TRUE(energy->isActiveAndEnabled()) << "the module runs on";
    scene.runtime().LoadSceneNow("AdsTest");
    scene.runtime().RunFrames(2);
    EXPECT_TRUE(display->isActiveAndEnabled()) << "back once the battle is left";
}

// Kills at the foot of the wall's lane under the booster slots, under the weapon slots and in
// the open: each drop lies clear of the slots and the ammunition texts, and a tap where it lies
// picks it up.
TEST(BattleScreen, ADropLandsClearOfTheHudWhereATapPicksItUp) {
    for (const float x : {-2.5f, 4.0f, 0.0f}) {
        SCOPED_TRACE(x);
        BattleScene scene([] { lastwall::testing::UziShotgunPistol(); });
        content::MakeSolidBlock("GroundCollider", battle_layers::kGround, {0, -4.72f}, {60, 1});
        auto* setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        setup->unitsInfoList = {lastwall::testing::WalkerRow(0)};
        auto* enemy = engine::Instantiate(content::EnemyTemplate(0), {x, -4.2f, 0},
                                          engine::Quat::Euler(0, 180, 0));
        scene.runtime().RunFrames(380 - engine::Time::frameCount());  // the camera has come down
        enemy->GetComponent<GiveCoinWhenDie>()->SetBonus(100, BONUS_TYPE::coinType);
        enemy->SetActive(false);
        auto* drop = engine::FindObjectOfType<CoinItem>();
        ASSERT_NE(drop, nullptr);
        const engine::Vec3 at = drop->transform()->position();
        const engine::Vec2 centre = BattleScreenPoint(at.xy());
        const float radius = BattleScreenPoint({at.x, at.y + 0.45f}).y - centre.y;
        const engine::Rect picture{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        for (const char* part : {"/BoosterSlots", "/WeaponSlots", "/BulletText", "/ClipCount"})
            EXPECT_FALSE(Overlap(picture, ScreenBoxOf(kUi + part))) << "clear of " << part;
        scene.frontEnd().timeline().Tap(engine::Time::frameCount() + 2, centre);
        const int before = PlayerProfile::levelRewardFromBonus;
        scene.runtime().RunFrames(10);
        EXPECT_EQ(PlayerProfile::levelRewardFromBonus - before, 100) << "a tap where it lies";
    }
}

// The hero model's view: its animation set follows the weapon type it shows.
#include <gtest/gtest.h>

#include "battle/hero/hero_view.h"
#include "battle/hero/unit_model.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_json.h"
#include "engine/engine.h"
#include "support/log_capture.h"

using namespace lastwall;

namespace {

// The Pistol and the Katana have a weapon skin here and the Usi has none; the last part of the
// first test depends on that gap.
const char* kHeroSkeleton = R"json({
  "bones": [{"name": "root"}],
  "skins": {"default": {}, "WeaponAssets/fireWeapon": {}, "WeaponAssets/Pistol": {},
            "WeaponAssets/Katana": {}},
  "animations": {"pistol_idle": {"duration": 1}, "katana_idle": {"duration": 1},
                 "run": {"duration": 0.5}}
})json";

// Needs a live engine::Runtime, so each test builds the runtime first. The view picks its idle and
// skins in the next Step, not during this constructor: the editor test sets its flag after
// construction and still finds nothing applied.
struct Hero {
    Hero() {
        engine::GameObject* go = engine::CreateObject("Hero");
        skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(engine::SkeletonJson::Parse(kHeroSkeleton, "hero.json"));
        auto sets = std::make_shared<AnimRefAssetHero>();
        // Sized to make the Katana's value the last valid index; entries 0 and 12 are filled, the
        // rest keep their defaults.
        sets->animData.resize(static_cast<size_t>(GunType::Katana) + 1);
        sets->animData[0].idle = "pistol_idle";
        sets->animData[0].weaponType = GunType::Pistol;
        sets->animData[12].idle = "katana_idle";
        sets->animData[12].weaponType = GunType::Katana;
        view = go->AddComponent<HeroView>();
        view->animRefAssetHeroParam = sets;
        model = go->AddComponent<UnitModel>();
        view->model = model;
    }
    std::string Idle() const {
        // GetCurrent gives null while track 0 plays nothing, so the entry is checked before its
        // name is read.
        engine::TrackEntry* entry = skeleton->state.GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    engine::SkeletonAnimation* skeleton;
    HeroView* view;
    UnitModel* model;
};

}  // namespace

// The weapon type chooses the animation set and the weapon in the figure's hands (the skin named
// after it); a type the skeleton has no weapon for holds nothing.
TEST(HeroView, TheWeaponTypeChoosesTheAnimationSetAndTheWeaponHeld) {
    engine::Runtime runtime;
    Hero hero;
    runtime.Step();
    EXPECT_EQ(hero.Idle(), "pistol_idle");
    EXPECT_EQ(hero.view->combinedSkins,
              (std::vector<std::string>{"WeaponAssets/fireWeapon", "WeaponAssets/Pistol"}));
    // Moves idle on by 0.5 s, so the trackTime check below can tell a restart from a track that
    // simply ran on: the one frame after a restart adds about 0.017 s, well under 0.1.
    hero.skeleton->state.Update(0.5f);
    hero.view->weaponType = GunType::Katana;
    runtime.Step();
    EXPECT_EQ(hero.Idle(), "katana_idle");
    EXPECT_LT(hero.skeleton->state.GetCurrent(0)->trackTime, 0.1f) << "idle starts anew";
    EXPECT_EQ(hero.view->combinedSkins,
              (std::vector<std::string>{"WeaponAssets/fireWeapon", "WeaponAssets/Katana"}));
    lastwall::testing::LogCapture log;
    hero.view->weaponType = GunType::Usi;
    runtime.Step();
    EXPECT_EQ(hero.view->combinedSkins, std::vector<std::string>{"WeaponAssets/fireWeapon"});
    EXPECT_EQ(log.Count("не найден"), 0) << "no warning for a weapon the skeleton lacks";
}

TEST(HeroView, AMissingSkinIsSkippedWithAWarning) {
    engine::Runtime runtime;
    Hero hero;
    runtime.Step();
    lastwall::testing::LogCapture log;
    // The two skins of the first frame plus this name make 3. The name stays in the list although
    // the skeleton lacks it, so the second call adds no entry but still rebuilds.
    hero.view->AddSkin("Helmets/none");
    hero.view->AddSkin("Helmets/none");
    EXPECT_EQ(hero.view->combinedSkins.size(), 3u) << "added once";
    EXPECT_EQ(log.Count("Скин 'Helmets/none' не найден!"), 2) << "each rebuild warns";
    hero.view->ReplaceSkinPart("Helmets/none", "");
    EXPECT_EQ(hero.view->combinedSkins,
              (std::vector<std::string>{"WeaponAssets/fireWeapon", "WeaponAssets/Pistol"}));
}

TEST(HeroView, EditorSettingsLeaveTheSkeletonAlone) {
    engine::Runtime runtime;
    Hero hero;
    // Must be set before the first Step, since that frame would otherwise start pistol_idle and
    // build the skin list.
    hero.view->useEditorAnimSettings = true;
    runtime.Step();
    EXPECT_EQ(hero.Idle(), "");
    EXPECT_TRUE(hero.view->combinedSkins.empty());
}

// The battle background chosen by level: from the run's level setup by levels passed, or from a
// backgrounds asset by the level the scene names.
#include "battle/state/update_background.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/waves/game_level_setup.h"
#include "core/profile/player_profile.h"
#include "core/shell/scriptable_backgrounds_obj.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

using namespace engine;
using namespace lastwall;

namespace {
SpriteRenderer* Picture() {
    GameObject* object = CreateObject("Background");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprites::LoadOrPlaceholder("Sprites/scene_default");
    object->transform()->SetLocalScale({1.2f, 1.2f, 1});
    return renderer;
}
}  // namespace

// The width alone takes the entry's scale: every case expects y to stay at the 1.2 set by Picture.
TEST(UpdateBackground, ShowsTheEntryOfTheLevelsPassedStretchedByItsScale) {
    struct Case {
        bool setup;
        int levelPass;
        const char* sprite;
        float scaleX;
    };
    // Level 3 lies in 0 to 9 and takes sky_a, level 12 lies in 10 to 29 and takes sky_b. Without a
    // setup object the picture keeps both its sprite and its scale.
    for (const Case& c : {Case{true, 3, "sky_a", 1.47f}, Case{true, 12, "sky_b", 2},
                          Case{true, 50, "sky_b", 2},  // past every range: the last
                          Case{false, 3, "scene_default", 1.2f}}) {
        SCOPED_TRACE(::testing::Message() << c.setup << " " << c.levelPass);
        // A new runtime per case keeps the setup object of one case away from the next; the last
        // case relies on finding none.
        Runtime runtime{RuntimeOptions{}};
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        PlayerProfile::gameData->LevelReached = c.levelPass;
        if (c.setup) {
            auto* setup = CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
            // The first entry names no scale and is expected at 1.47, while the second names 2.
            setup->backgroundList = {
                {Sprites::LoadOrPlaceholder("Sprites/sky_a"), 0, 9},
                {Sprites::LoadOrPlaceholder("Sprites/sky_b"), 10, 29, false, 2}};
        }
        SpriteRenderer* picture = Picture();
        picture->gameObject()->AddComponent<UpdateBackground>();
        // Nothing calls the component directly: it acts within this one frame.
        runtime.RunFrames(1);
        EXPECT_EQ(picture->sprite->name(), c.sprite);
        EXPECT_FLOAT_EQ(picture->transform()->localScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(picture->transform()->localScale().y, 1.2f);
        // The profile is static and would otherwise outlive the case.
        PlayerProfile::gameData.reset();
    }
}

// The asset is declared ahead of the loop because each chooser holds a plain pointer to it, so it
// has to outlive every runtime below.
TEST(UpdateBackgroundNew, ShowsTheAssetsEntryForTheScenesLevel) {
    ScriptableBackgroundsObj asset;
    asset.backgroundList = {{"Sprites/field", 1, 5}, {"Sprites/city", 6, 10, false, 1.8f}};
    struct Case {
        int level;
        const char* sprite;
        float scaleX;
    };
    // Level 3 falls in 1 to 5, whose entry names no scale, and level 7 in 6 to 10. Level 11 is
    // past both ranges and falls back to the last entry.
    for (const Case& c : {Case{3, "field", 1.47f}, Case{7, "city", 1.8f}, Case{11, "city", 1.8f}}) {
        SCOPED_TRACE(c.level);
        Runtime runtime{RuntimeOptions{}};
        SpriteRenderer* picture = Picture();
        auto* chooser = CreateObject("Chooser")->AddComponent<UpdateBackgroundNew>();
        // The fields are filled after AddComponent and before the first frame, so the choice has
        // to wait for that frame.
        chooser->backgroundsObj = &asset;
        chooser->backgroundSprite = picture;
        chooser->currentlevelPlaying = c.level;
        runtime.RunFrames(1);
        EXPECT_EQ(picture->sprite->name(), c.sprite);
        EXPECT_FLOAT_EQ(picture->transform()->localScale().x, c.scaleX);
    }
}

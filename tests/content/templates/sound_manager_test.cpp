/*
 * Instantiates the packaged sound manager template in a bare runtime and walks through what it
 * holds: single clips, weapon sounds and sound groups. Besides presence it checks positions, since
 * the index of a weapon's sound or of a group must equal its enum value. The test itself plays no
 * sound.
 */
#include <gtest/gtest.h>

#include "content/templates/sound_manager.h"
#include "core/audio/sound_manager.h"
#include "engine/engine.h"

using namespace lastwall;

// Every clip the manager plays comes from the packaged Sounds/ folder.
TEST(SoundManagerTemplate, EveryClipWeaponSoundAndGroupHasItsPackagedFile) {
    engine::Runtime runtime;
    // Capturing starts before the template is built, so errors raised while it loads clips are
    // seen below.
    engine::LogCapture log;
    auto* manager =
        engine::Instantiate(content::SoundManagerTemplate())->GetComponent<SoundManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << log.lines().front().text;

    // Pointers to the fields avoid copying the clip handles; the assert stops before an empty one
    // is dereferenced.
    for (const auto* clip : {&manager->beginSoundInMainMenu,
                             &manager->musicsGame,
                             &manager->musicsMenu,
                             &manager->musicsRoom,
                             &manager->soundClick,
                             &manager->soundFail,
                             &manager->soundPause,
                             &manager->soundShowStagePanel,
                             &manager->swapGun,
                             &manager->emptyGun,
                             &manager->soundPurchased,
                             &manager->soundUpgrade,
                             &manager->soundNotEnoughCoin,
                             &manager->soundVictoryPanel,
                             &manager->soundStar1,
                             &manager->soundStar2,
                             &manager->soundStar3,
                             &manager->BTsoundOpen,
                             &manager->BTsoundHide,
                             &manager->BTsoundUseBoost,
                             &manager->throwGrenadeSound,
                             &manager->soundEquip,
                             &manager->soundFirePistol,
                             &manager->shellSound,
                             &manager->letterWriteSound,
                             &manager->reloadSound,
                             &manager->burningSound}) {
        ASSERT_TRUE(*clip);
        EXPECT_GT((*clip)->length(), 0);
    }
    EXPECT_EQ(manager->soundClick->name(), "click");
    EXPECT_TRUE(manager->musicAudio->loop);

    ASSERT_EQ(manager->sfxWeaponList.size(), 6u);
    for (const auto& weapon : manager->sfxWeaponList) {
        ASSERT_EQ(weapon.sfxItemList.size(), 4u) << weapon.nameItem;
        // Six weapons with four sounds each make 24 clips, and slot k has to hold the sound whose
        // enum value is k.
        for (size_t kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(weapon.sfxItemList[kind].nameSfx, static_cast<TYPE_WEAPON_SFX>(kind));
            EXPECT_TRUE(weapon.sfxItemList[kind].soundClip) << weapon.nameItem << " " << kind;
        }
    }
    // Pins one name, weapon 2 with sound 1, because swapped clips would still pass the presence
    // checks.
    EXPECT_EQ(manager->sfxWeaponList[2].sfxItemList[1].soundClip->name(), "weapon2_reload");

    ASSERT_EQ(manager->audioSets.size(), 7u);
    // The slot number is also the group's enum value; a null slot ends the test before it is read.
    for (size_t group = 0; group < 7; ++group) {
        ASSERT_NE(manager->audioSets[group], nullptr) << group;
        EXPECT_EQ(manager->audioSets[group]->soundName, static_cast<SOURCE_SET_LIST>(group));
        ASSERT_EQ(manager->audioSets[group]->audioSources.size(), 2u);
        for (auto* source : manager->audioSets[group]->audioSources) EXPECT_TRUE(source->clip);
    }
}

/*
 * Plays sounds through the sound manager and checks them in the mixer's history, where a play is
 * recorded with its clip, volume, pitch and loop flag. SoundWorld builds a manager whose silent
 * clips are named after their use, so a name in the history tells which entry was chosen. The
 * tests cover switches, music restarts, weapon lookups, random group sources, faulty group setups,
 * shell casings and events, and static calls without a manager. Effect volumes are products: the
 * effects volume, the source's own and, for weapons, the entry's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/analytics/analytics_backend.h"
#include "core/analytics/analytics_manager.h"
#include "core/audio/shell_particle_sound.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "services/energy/energy_manager.h"

using namespace lastwall;
using engine::AudioClip;
using engine::AudioPlay;
using engine::Mixer;

namespace {

// The mixer records a clip by its name, so a silent one is enough.
SoundManager::Clip Named(const std::string& name) {
    return AudioClip::Silent(name, 0.2f);
}

// How a group is set up in the scene.
enum class GroupSetup { Normal, Missing, Misnamed, WithoutSources };

// A started profile (sound and music on) beside a sound manager made like the scene's one, with
// silent clips named for their use: weapon i's sound k is "w<i>_<k>" at volume 0.1 * (k + 1),
// group G's sources play "G_0" and "G_1".
class SoundWorld : public ::testing::Test {
protected:
    // Gives the setup to the one special group and leaves the rest normal. With the default setup
    // it makes no difference which group is special.
    SoundManager* Start(SOURCE_SET_LIST special = SOURCE_SET_LIST::KatanaSource,
                        GroupSetup setup = GroupSetup::Normal) {
        world_.StartWithProfile();
        // The builder captures by value, so it does not refer back to this call's parameters.
        template_ = {
            "SoundManager", [special, setup](engine::GameObject& root) {
                auto* manager = root.AddComponent<SoundManager>();
                manager->soundClick = Named("click");
                manager->musicsGame = Named("music_game");
                manager->musicsMenu = Named("music_menu");
                // Valid indices are thus 0 to 2 for weapons and 0 to 3 for sounds; the checks for
                // missing sounds step just outside them.
                for (int weapon = 0; weapon < 3; ++weapon) {
                    itemAllSoundsClass sounds{"weapon" + std::to_string(weapon), {}};
                    for (int kind = 0; kind < 4; ++kind) {
                        sounds.sfxItemList.push_back(
                            {static_cast<TYPE_WEAPON_SFX>(kind),
                             Named("w" + std::to_string(weapon) + "_" + std::to_string(kind)),
                             0.1f * static_cast<float>(kind + 1)});
                    }
                    manager->sfxWeaponList.push_back(sounds);
                }
                for (size_t i = 0; i < platform::EnumCount<SOURCE_SET_LIST>(); ++i) {
                    AddGroup(
                        root, static_cast<SOURCE_SET_LIST>(i),
                        static_cast<SOURCE_SET_LIST>(i) == special ? setup : GroupSetup::Normal);
                }
            }};
        auto* manager = engine::Instantiate(template_)->GetComponent<SoundManager>();
        // Set once the manager exists; the effect volumes expected by the tests are computed from
        // this 0.8 unless they change it.
        SoundManager::SoundVolume(0.8f);
        // Drops whatever was played during setup, so a test counts only its own plays.
        Mixer::ClearHistory();
        return manager;
    }

    // Missing adds no child at all. Misnamed keeps the child's name but gives the group another
    // value, so it must not be used for ZombieSpawn, where both would agree. WithoutSources adds
    // the group with no audio source.
    static void AddGroup(engine::GameObject& root, SOURCE_SET_LIST value, GroupSetup setup) {
        if (setup == GroupSetup::Missing) return;
        const std::string name(platform::EnumName(value));
        engine::GameObject* holder = engine::CreateObject(name, root.transform());
        auto* group = holder->AddComponent<AudioSet>();
        group->soundName = setup == GroupSetup::Misnamed ? SOURCE_SET_LIST::ZombieSpawn : value;
        // A spread around 1, giving pitches from 0.9 to 1.1.
        group->pitch = 0.1f;
        if (setup == GroupSetup::WithoutSources) return;
        for (int clip = 0; clip < 2; ++clip) {
            auto* source = holder->AddComponent<engine::AudioSource>();
            source->clip = Named(name + "_" + std::to_string(clip));
            source->SetVolume(0.5f);
        }
    }

    static std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const AudioPlay& play : Mixer::history()) clips.push_back(play.clip);
        return clips;
    }

    lastwall::testing::ProfileWorld world_;
    engine::Template template_;
};

struct SwitchCase {
    const char* name;
    bool sound;
    bool music;
    // clip, volume, loop of each play, in order
    std::vector<AudioPlay> expected;
};

class SwitchRules : public SoundWorld, public ::testing::WithParamInterface<SwitchCase> {};

}  // namespace

TEST_P(SwitchRules, PlainRuleIgnoresTheSwitchesAndTheSwitchRuleFollowsThem) {
    const SwitchCase& c = GetParam();
    SoundManager* manager = Start();
    PlayerProfile::isSound(c.sound);
    PlayerProfile::isMusic(c.music);

    // The first call has no switch argument and plays even with sound off; the second passes true
    // and obeys the switch. With sound off, one click is left of the two.
    SoundManager::PlaySfx(manager->soundClick);
    SoundManager::PlaySfx(manager->soundClick, 1, true);
    manager->PlayMusicGame();

    ASSERT_EQ(Mixer::history().size(), c.expected.size());
    // Just the clip, volume and loop are compared; the other values in a row are not checked.
    for (size_t i = 0; i < c.expected.size(); ++i) {
        SCOPED_TRACE(i);
        const AudioPlay& play = Mixer::history()[i];
        EXPECT_EQ(play.clip, c.expected[i].clip);
        EXPECT_FLOAT_EQ(play.volume, c.expected[i].volume);
        EXPECT_EQ(play.loop, c.expected[i].loop);
    }
}

// Effects play at the effects volume (0.8) as a factor on the source's own (0.8 too); the game
// music at its volume 0.5, or silently with music off.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchRules,
                         ::testing::Values(SwitchCase{"AllOn",
                                                      true,
                                                      true,
                                                      {{"click", "", 0.64f, 1, false, true},
                                                       {"click", "", 0.64f, 1, false, true},
                                                       {"music_game", "", 0.5f, 1, true, false}}},
                                           SwitchCase{"SoundOff",
                                                      false,
                                                      true,
                                                      {{"click", "", 0.64f, 1, false, true},
                                                       {"music_game", "", 0.5f, 1, true, false}}},
                                           SwitchCase{"MusicOff",
                                                      true,
                                                      false,
                                                      {{"click", "", 0.64f, 1, false, true},
                                                       {"click", "", 0.64f, 1, false, true},
                                                       {"music_game", "", 0, 1, true, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundWorld, MusicRestartsOnlyForAnotherClipUnlessAVolumeIsGiven) {
    SoundManager* manager = Start();
    // Four calls, three plays: the first starts the clip, the second repeats it and is ignored,
    // the last two give a volume and start it again.
    SoundManager::PlayMusic(manager->musicsMenu);
    SoundManager::PlayMusic(manager->musicsMenu);
    SoundManager::PlayMusic(manager->musicsMenu, 0.3f);
    SoundManager::PlayMusic(manager->musicsMenu, 0.3f);
    // Pausing mutes the source and adds no play to the history.
    manager->PauseMusic(true);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"music_menu", "music_menu", "music_menu"}));
    EXPECT_TRUE(manager->musicAudio->mute());
    EXPECT_TRUE(manager->musicAudio->loop);
}

TEST_F(SoundWorld, WeaponSoundsPlayTheirOwnEntryAndAnythingElsePlaysNothing) {
    Start();
    engine::LogCapture log;
    SoundManager::PlaySfx(TYPE_ITEM::WEAPON, 2, 1);
    ASSERT_EQ(Clips(), std::vector<std::string>{"w2_1"});
    // The entry's volume for sound 1 is 0.1 * (1 + 1) = 0.2, so the play comes out at 0.128.
    EXPECT_FLOAT_EQ(Mixer::history()[0].volume, 0.8f * 0.8f * 0.2f);
    EXPECT_TRUE(log.Contains("SoundManager idItem=2 sfxWeaponList[0].nameItem=weapon2 clip=w2_1"));

    SoundManager::PlaySfx(TYPE_ITEM::BOOSTER, 2, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SoundManager No soundClip"));
    // One step past each end: with three weapons and four sounds, weapon 3, sound 4 and -1 for
    // either are out of range.
    for (auto [weapon, sound] : {std::pair{3, 0}, {-1, 0}, {1, 4}, {1, -1}}) {
        // Cleared each time, so an error from the previous pair cannot satisfy the check.
        log.Clear();
        SoundManager::PlaySfx(TYPE_ITEM::WEAPON, weapon, sound);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no sound"))
            << weapon << " " << sound;
    }
    // Still only the valid call from the top of the test.
    EXPECT_EQ(Mixer::history().size(), 1u);
}

TEST_F(SoundWorld, AMissingGroupPlaysNothingAndTheLaterGroupsKeepTheirSounds) {
    // The missing child is reported while the manager starts, so capturing begins before Start.
    engine::LogCapture log;
    Start(SOURCE_SET_LIST::ZombieHandAttackSource, GroupSetup::Missing);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "!!! In SoundManager: Do Not found object name: "
                     "ZombieHandAttackSource. Check children in object scene SoundManager."));

    SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::ZombieHandAttackSource);
    EXPECT_TRUE(Mixer::history().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no sound group ZombieHandAttackSource"));

    // Groups are found by position; if the list closed up over the gap, those after it would play
    // a neighbour's clips. A prefix is compared because the source within the group is picked at
    // random.
    SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::ZombieSpawn);
    SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::KatanaSource);
    const auto clips = Clips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].rfind("ZombieSpawn_", 0), 0u) << clips[0];
    EXPECT_EQ(clips[1].rfind("KatanaSource_", 0), 0u) << clips[1];
}

TEST_F(SoundWorld, GroupsPlayARandomSourceAtARandomPitchWithinTheirRange) {
    Start();
    PlayerProfile::isSound(false);  // groups do not ask the switch
    // If both sources are equally likely, sixty plays miss one of them with a chance of about 2 in
    // 2^60, so the check below does not fail by bad luck.
    for (int i = 0; i < 60; ++i) SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::PunchSource);
    std::set<std::string> clips;
    std::set<float> pitches;
    for (const AudioPlay& play : Mixer::history()) {
        clips.insert(play.clip);
        pitches.insert(play.pitch);
        EXPECT_GE(play.pitch, 0.9f);
        EXPECT_LE(play.pitch, 1.1f);
        EXPECT_FLOAT_EQ(play.volume, 0.8f * 0.5f);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"PunchSource_0", "PunchSource_1"}));
    // Many different values show that the pitch is drawn for each play and not once per group.
    EXPECT_GT(pitches.size(), 10u);

    // A volume of zero still leaves a record in the history, with the product 0 * 0.5 = 0.
    SoundManager::SoundVolume(0);
    Mixer::ClearHistory();
    SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::PunchSource);
    EXPECT_FLOAT_EQ(Mixer::history().at(0).volume, 0);
}

TEST_F(SoundWorld, GroupObjectsThatDoNotMatchAreReported) {
    {
        engine::LogCapture log;
        // The child is named BitaSource while its group says ZombieSpawn; the manager compares the
        // two.
        Start(SOURCE_SET_LIST::BitaSource, GroupSetup::Misnamed);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "!!! In SoundManager: Do Not MATCH object name: 'BitaSource' and "
                                 "soundName: 'ZombieSpawn'. Check children in object scene "
                                 "SoundManager."));
    }
}

TEST_F(SoundWorld, AGroupWithoutSourcesGetsOne) {
    engine::LogCapture log;
    SoundManager* manager = Start(SOURCE_SET_LIST::HeroDieSource, GroupSetup::WithoutSources);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "No AudioSource found on object: HeroDieSource. Adding a new one."));
    // The group keeps the slot of its enum value, and the source added to it is both the single
    // list entry and the one held in audioSource.
    AudioSet* group = manager->audioSets.at(static_cast<size_t>(SOURCE_SET_LIST::HeroDieSource));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->audioSources.size(), 1u);
    EXPECT_EQ(group->audioSources[0], group->audioSource);
}

TEST_F(SoundWorld, TheFirstFrameReportsTheGameOpened) {
    // Created before the manager, so that an event sent in its first frame finds somewhere to go.
    engine::GameObject* analytics = engine::CreateObject("AnalyticsManager");
    analytics->AddComponent<AnalyticsManager>();
    analytics->AddComponent<AnalyticsBackend>();
    Start();
    world_.runtime().Step();
    std::ifstream file(world_.dataDir() / "analytics.jsonl");
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line.rfind(R"({"event":"qn0_OpenGame","parameters":{"qn_currentVersion":)", 0), 0u)
        << line;
    // The level comes from the player's profile, which starts at 0 here, so the event carries more
    // than the standard keys.
    EXPECT_NE(line.find(R"("userLevel":"0")"), std::string::npos) << line;
}

TEST_F(SoundWorld, ACasingEffectPlaysOneSoundPerEnable) {
    Start();
    engine::GameObject* casings = engine::CreateObject("Shells");
    auto* shell = casings->AddComponent<ShellParticleSound>();
    shell->shellSound = Named("shell");
    // Five collisions make one sound; disabling and enabling the object arms it again for the
    // sixth.
    for (int bounce = 0; bounce < 5; ++bounce) shell->OnParticleCollision();
    casings->SetActive(false);
    casings->SetActive(true);
    shell->OnParticleCollision();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"shell", "shell"}));
}

TEST(SoundManagerAbsent, StaticOperationsPlayNothingWithoutAManager) {
    // No manager is created, so the static calls have to cope with its absence. The two log lines
    // checked below are written all the same.
    engine::Runtime runtime;
    Mixer::ClearHistory();
    engine::LogCapture log;
    const auto clip = Named("click");
    SoundManager::PlaySfx(clip);
    SoundManager::PlaySfx(clip, 1, true);
    SoundManager::PlayMusic(clip);
    SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::ZombieSpawn);
    SoundManager::Click();
    SoundManager::DialogueLetterWriteSound();
    EXPECT_TRUE(Mixer::history().empty());
    EXPECT_TRUE(log.Contains("SoundManager PlaySfx soundClipclick"));
    EXPECT_TRUE(log.Contains("SoundManager SOURCE_SET_LIST=ZombieSpawn"));
}

TEST_F(SoundWorld, TheEnergyTypewriterTickPlaysTheLetterSoundWhileTheManagerIsEnabled) {
    SoundManager* manager = Start();
    // Set after the manager was built, so the clip must be looked up when the event arrives.
    manager->letterWriteSound = Named("letter");
    EnergyManager::OnSpeedDialogueSoundEvent.Raise();
    // An inactive manager no longer answers the event, so the second raise adds no play.
    manager->gameObject()->SetActive(false);
    EnergyManager::OnSpeedDialogueSoundEvent.Raise();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"letter"}));
}

// The tutorial script over the real dialogue player and fixture records: the roads through the
// first run, the story chain and the two lessons, step by step, with the calls that reach the
// home screen and the battle.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "battle/state/game_manager.h"
#include "content/templates/dialogue_layer.h"
#include "content/templates/tutorial_manager.h"
#include "content/ui/ui_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "home/menu/main_menu_home_scene.h"
#include "services/tutorial/tutorial_manager.h"
#include "tests/services/dialogue/dialogue_world.h"

namespace lastwall {
namespace {

using Code = TODO_AFTER_DIALOGUE;
using testing::FixtureDialogue;

// Enough for the hide animation, the script's longest wait (1 s) and the next dialogue's start.
constexpr int kSettleFrames = 150;

// The home scene's controller with its two panels, as the tutorial sees it.
void AddHome() {
    engine::GameObject* go = engine::CreateObject("HomeMenu$$");
    auto* home = go->AddComponent<MainMenuHomeScene>();
    home->mainMenuPanel = engine::CreateObject("MainMenuPanel");
    home->shopPanel = engine::CreateObject("ShopPanel");
    // Starting hidden lets EnergyLesson see that the script itself opens the shop.
    home->shopPanel->SetActive(false);
}

// The battle scene as far as the tutorial reaches it: the battle manager and the dialogue layer.
// The battle's own flow, which starts the level's dialogues by itself, stays out, so the roads
// show the script's steps alone.
void BuildTutorialBattle(engine::Scene&) {
    content::MakeMainCamera();
    content::MakeEventSystem();
    // The script's StartLevel step needs this manager; where it is absent the step only logs a
    // warning.
    engine::CreateObject("GameManager")->AddComponent<GameManager>();
    content::AddDialogueLayer(false);
}

// Boots a start scene with the script, fixture records and optionally the home controller, then
// drives it by button calls and frames. The roads read results from the profile, the active scene
// and the reported events.
class Tutorial {
public:
    explicit Tutorial(bool withHome) {
        engine::SceneManager::Register("Playing", 2, BuildTutorialBattle);
        // Level index 0: the story pair, the shooting hint (two lines) and the dialogue after it.
        world.Write(FixtureDialogue(0, 0, {{"Sergeant"}}));
        world.Write(FixtureDialogue(0, 1, {{"Rookie"}}));
        world.Write(
            FixtureDialogue(0, 2, {{"Sergeant"}, {"Sergeant"}}, DIALOGUE_SEAKER_TYPE::_Tutorial));
        world.Write(FixtureDialogue(0, 3, {{"Sergeant"}}));
        for (int id : {2, 3}) world.Write(FixtureDialogue(3, id, {{"Engineer"}, {"Engineer"}}));
        for (int id : {0, 1, 2}) world.Write(FixtureDialogue(4, id, {{"Medic"}, {"Medic"}}));
        // One entry per level, matching the ids above: entry 0 is 4 for ids 0 to 3 and entry 4 is
        // 3 for ids 0 to 2. Level 3 also has 4, although only its ids 2 and 3 are written.
        world.WriteIndex({4, 2, 2, 4, 3});
        world.Start([withHome] {
            content::AddTutorialManager();
            if (withHome) AddHome();
        });
    }

    // Both accessors look the instance up on each call, because loading "Playing" builds another
    // dialogue layer and a kept reference could outlive its object. They need a live instance, so
    // neither may be called once it is destroyed.
    static TutorialManager& script() { return *TutorialManager::Instance; }
    static DialogueManager& player() { return *DialogueManager::Instance; }
    void Settle() { world.Frames(kSettleFrames); }
    // The player continues (or a shot, an upgrade, an energy trigger advances) one line.
    void Continue() {
        player().ButtonContinue();
        Settle();
    }
    // Ends the whole dialogue whatever line it is on, where Continue moves a single line.
    void Skip() {
        player().ButtonSkipDialogue();
        Settle();
    }

    // The analytics events after the opening one: the name, and level/id where sent.
    std::vector<std::string> Events() const {
        // Turns each recorded JSON line into short text, such as "qn3_StartDialogue 0/2". Names
        // that start with "qn0_" are dropped, and an event without qn_tutLevel keeps its bare
        // name. An event with a level must also carry qn_tutDialogueID, both as strings, or the
        // parsing fails.
        std::vector<std::string> out;
        for (const std::string& line : world.Events()) {
            const auto event = nlohmann::json::parse(line);
            const std::string name = event["event"];
            if (name.rfind("qn0_", 0) == 0) continue;
            const auto& p = event["parameters"];
            out.push_back(p.contains("qn_tutLevel")
                              ? name + " " + p["qn_tutLevel"].get<std::string>() + "/" +
                                    p["qn_tutDialogueID"].get<std::string>()
                              : name);
        }
        return out;
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }

    testing::DialogueWorld world;
};

// One test case as data. `play` may hold checks of the steps between, `events` is the full
// expected list in order, and `check` looks at the state left at the end.
struct Road {
    const char* name;
    std::function<void()> setUp;  // the saved progress before the road
    std::function<void(Tutorial&)> play;
    std::vector<std::string> events;
    std::function<void(Tutorial&)> check;
};

// Built on the first call, so the list is ready whenever the test registration asks for it.
const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"FirstRun",
         [] { PlayerProfile::isFirstStartMode(true); },
         [](Tutorial& t) {
             // One frame after the language chooser of the very first start.
             t.script().SkipDialogAndGoToAfter(Code::TutStep3_LoadLevel);
             // Runs the step for this code directly, with no dialogue before it; the load of the
             // battle then completes within the settling frames.
             t.Settle();
             // A failed ASSERT leaves only this lambda; the event comparison and the road's final
             // check still run.
             ASSERT_EQ(Tutorial::Scene(), "Playing");
             EXPECT_EQ(PlayerProfile::setLoadingUiType, LOADING_UI_TYPE::defence);
             EXPECT_EQ(t.script().todo_now, Code::TutStep3_LoadLevel) << "kept over the load";
             // The battle menu's start in first-run mode.
             t.script().StartNewDialogue(Code::TutStep4_StartLevelDialogue, 0.5f);
             t.world.Frames(2);
             EXPECT_EQ(t.player().currentLineIndex, 0);
             // The button is pressed without settling because the line index must move at once.
             // Dialogue 0/2 has two lines, so the second press ends it.
             t.player().ButtonContinue();
             EXPECT_EQ(t.player().currentLineIndex, 1) << "a shot advances the hint";
             t.player().ButtonContinue();
             // 0.5 s hide pause, the hide animation, then the script's 0.5 s.
             t.world.Frames(40);
             // 40 frames are about 0.67 s at 60 a second, past the first pause but short of the
             // two waits together. The three events so far are the meeting's end and the start and
             // end of 0/2.
             EXPECT_EQ(t.Events().size(), 3u) << "0/3 waits";
             t.Settle();
             // Dialogue 0/3 has a single line, so one continue ends it and lets the script start
             // the level.
             t.Continue();
         },
         {"qn2_EndMeetTutorial", "qn3_StartDialogue 0/2", "qn3_EndDialogue 0/2",
          "qn3_StartDialogue 0/3", "qn3_EndDialogue 0/3", "qn3_EndShootTutorial",
          "qn4_0_StartLevel", "qn4_EndLevelSuccess"},
         [](Tutorial& t) {
             EXPECT_FALSE(PlayerProfile::isFirstStartMode());
             // The first run plays level 0, and its success moves the profile on to level 1.
             EXPECT_EQ(PlayerProfile::levelPlaying, 1);
             EXPECT_EQ(PlayerProfile::CurrentLevelPlay(), 1);
             EXPECT_EQ(PlayerProfile::CurrentLevelTryCount(), 1);
             EXPECT_EQ(t.script().todo_now, Code::TutStep5_StartLevel);
         }},
        {"StoryChain",
         [] {
             // Progress from an older game is saved first, so that the reset to level 0 and
             // first-run mode becomes visible.
             PlayerProfile::LevelPass(2);
             PlayerProfile::isFirstStartMode(false);
         },
         [](Tutorial& t) {
             t.script().StartNewDialogue(Code::TutStep2_Crush, 0);
             // No frame has run yet: the overlay and the profile reset have to take effect inside
             // the call itself.
             EXPECT_TRUE(t.script().TutStep1_Story->activeSelf());
             EXPECT_EQ(PlayerProfile::LevelPass(), 0) << "new-game progress";
             EXPECT_TRUE(PlayerProfile::isFirstStartMode());
             // The skip event carries the tutorial pair, which is -100/-100 when no lesson is set,
             // while the start and end events name the level dialogue itself.
             t.Skip();
             EXPECT_FALSE(t.script().TutStep1_Story->activeSelf());
             EXPECT_TRUE(t.script().TutStep2_Crush->activeSelf());
             t.Skip();
             EXPECT_EQ(Tutorial::Scene(), "Playing");
         },
         {"qn3_StartDialogue 0/0", "qn3_SkipDialogue -100/-100", "qn3_EndDialogue 0/0",
          "qn1_EndStoryTutorial", "qn3_StartDialogue 0/1", "qn3_SkipDialogue -100/-100",
          "qn3_EndDialogue 0/1", "qn2_EndMeetTutorial"},
         [](Tutorial& t) {
             // The overlays live with the script, which outlasts the scene load, so one left
             // active would still cover the battle.
             for (engine::GameObject* overlay :
                  {t.script().TutStep1_Story, t.script().TutStep2_Crush,
                   t.script().TutStep3_LoadLevel, t.script().TutStep4_LoadLevel})
                 EXPECT_FALSE(overlay->activeSelf());
             EXPECT_EQ(PlayerProfile::CurrentDialogueId_inLevel(), 1);
         }},
        {"PistolLesson",
         [] {
             // Saved dialogue 1 of tutorial 3 makes the lesson resume with the next one, 3/2.
             PlayerProfile::LevelPass(3);
             PlayerProfile::CurrentTutorial(3);
             PlayerProfile::CurrentDialogueId_inTutorial(1);
         },
         [](Tutorial& t) {
             MainMenuHomeScene::Instance->SetActiveMenu(true);  // the home screen is up
             PlayerProfile::IsDelayedSaving(true);              // the home screen holds saving
             t.player().StartTutorDialogue(Code::StartNextDialogue_upgradePistol, 3, false, -100);
             t.world.Frames(2);
             t.Continue();  // the upgrade
             // Ends 3/2 without settling, so that the wait before the next step can be observed.
             t.player().ButtonContinue();
             // 60 frames are 1 s, used up in part by the hide pause and animation, so the script's
             // own 1 s wait cannot be over yet.
             t.world.Frames(60);
             EXPECT_TRUE(MainMenuHomeScene::Instance->mainMenuPanel->activeSelf()) << "1 s wait";
             t.Settle();
             // The menu gives way to dialogue 3/3, which has started by now.
             EXPECT_FALSE(MainMenuHomeScene::Instance->mainMenuPanel->activeSelf());
             EXPECT_TRUE(PlayerProfile::IsDelayedSaving()) << "the lesson goes on";
             // The two continues play the two lines of 3/3, the lesson's last dialogue, and the
             // script then takes the play road.
             t.Continue();
             t.Continue();
         },
         {"qn3_StartDialogue 3/2", "qn3_StartDialogue 3/3", "qn3_EndDialogue 3/3"},
         [](Tutorial& t) {
             // -100 stands for no tutorial, so the finished lesson is not resumed.
             EXPECT_EQ(PlayerProfile::CurrentTutorial(), -100);
             // The lesson has to release the delayed saving on its way out, or the progress would
             // stay unsaved.
             EXPECT_FALSE(PlayerProfile::IsDelayedSaving());
             // The level after the passed one: 3 + 1.
             EXPECT_EQ(PlayerProfile::levelPlaying, 4) << "the play road";
             EXPECT_EQ(Tutorial::Scene(), "Playing");
             (void)t;
         }},
        {"EnergyLesson",
         [] { PlayerProfile::LevelPass(4); },
         [](Tutorial& t) {
             PlayerProfile::IsDelayedSaving(true);
             // The explicit arguments start the lesson at 4/0, unlike the pistol lesson, which
             // continues from the saved pair.
             t.player().StartTutorDialogue(Code::TutStep10_Level4_ShowEnergyPanel, 4, true, 0);
             t.world.Frames(2);
             t.Continue();
             t.Continue();
             // The end of 4/0 shows the home panel together with the shop, and 4/1 runs over them.
             EXPECT_TRUE(MainMenuHomeScene::Instance->mainMenuPanel->activeSelf());
             EXPECT_TRUE(MainMenuHomeScene::Instance->shopPanel->activeSelf());
             EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), 1);
             t.Continue();
             t.Continue();
             // After 4/1 the script stays in this waiting state; further continues do not drive
             // it, the home screen's triggers do.
             EXPECT_EQ(t.script().todo_now, Code::TutStep10_Level4_HideDialogAndWaitReward);
             // The energy window opens, energy is bought for gems, a reward is claimed.
             for (int trigger = 0; trigger < 3; ++trigger) {
                 // The first trigger opens 4/2; the second and third then advance its two lines,
                 // and the last of them ends the lesson.
                 DialogueManager::CheckStartedTutorialAndShowNextTutorial();
                 t.Settle();
                 if (trigger == 0) {
                     EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), 2);
                     EXPECT_FALSE(MainMenuHomeScene::Instance->mainMenuPanel->activeSelf());
                 }
             }
         },
         {"qn3_StartDialogue 4/0", "qn3_StartDialogue 4/1", "qn3_StartDialogue 4/2",
          "qn3_EndDialogue 4/2"},
         [](Tutorial& t) {
             EXPECT_EQ(t.script().todo_now, Code::StartLevelMainMenu);
             EXPECT_FALSE(PlayerProfile::IsDelayedSaving());
             EXPECT_EQ(PlayerProfile::levelPlaying, 5);
             EXPECT_EQ(Tutorial::Scene(), "Playing");
         }},
        {"PistolLessonWithoutASavedTutorial",
         [] { PlayerProfile::LevelPass(3); },
         [](Tutorial& t) {
             // Saving is held as in the normal lesson, to show that it is released even though no
             // record is found.
             PlayerProfile::IsDelayedSaving(true);
             t.player().StartTutorDialogue(Code::StartNextDialogue_upgradePistol, 3, false, -100);
             // With no saved pair the ids count up from -100, to -99 and then -98, and neither has
             // a record. Each missing dialogue passes on to its follow-up with its own waits,
             // hence two settles.
             t.Settle();
             t.Settle();
         },
         // A missing record ends before its start is reported.
         {"qn3_EndDialogue 0/-1", "qn3_StartDialogue -100/-99", "qn3_EndDialogue 0/-1",
          "qn3_StartDialogue -100/-98"},
         [](Tutorial& t) {
             EXPECT_FALSE(PlayerProfile::IsDelayedSaving()) << "saves must not wait for good";
             EXPECT_EQ(PlayerProfile::levelPlaying, 4);
             // The missing dialogues must not strand the player: the road still ends in the
             // battle.
             EXPECT_EQ(Tutorial::Scene(), "Playing");
             (void)t;
         }},
        {"AHandEditedTutorialPairThatNamesNoFiles",
         [] {
             // The index has entries for levels 0 to 4, so tutorial 7 lies outside it; the saved
             // id 0 leads to the lookup of 7/1.
             PlayerProfile::CurrentTutorial(7);
             PlayerProfile::CurrentDialogueId_inTutorial(0);
         },
         [](Tutorial& t) {
             PlayerProfile::IsDelayedSaving(true);
             t.player().StartTutorDialogue(Code::ShowMainMenu, -100, false, -100);
             t.Settle();
         },
         // The start reports the pair after the end has cleared it.
         {"qn3_EndDialogue 7/1", "qn3_StartDialogue -100/-100"},
         [](Tutorial& t) {
             // The bad pair is cleared from the profile, so a later start does not meet it again.
             EXPECT_EQ(PlayerProfile::CurrentTutorial(), -100);
             EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), -100);
             EXPECT_FALSE(PlayerProfile::IsDelayedSaving());
             EXPECT_TRUE(MainMenuHomeScene::Instance->mainMenuPanel->activeSelf());
             (void)t;
         }},
    };
    return roads;
}

// Needs no members of its own, since each test body builds its own Tutorial.
class TutorialRoads : public ::testing::TestWithParam<Road> {};

TEST_P(TutorialRoads, StepByStep) {
    const Road& road = GetParam();
    Tutorial t(true);
    // The saved progress is written after the world has started and before the first step, so the
    // script reads it from the live profile.
    road.setUp();
    road.play(t);
    // The whole list is compared, so an additional, missing or reordered event fails the road.
    EXPECT_EQ(t.Events(), road.events);
    road.check(t);
}

// The road's name becomes the last part of the test name, so it has to be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialRoads, ::testing::ValuesIn(Roads()),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the codes that have no action, along with 42, a value outside the enum, which must be
// recorded as None.
TEST(TutorialSteps, CodesWithoutAStepOnlyRecordTheCodeAndHideTheLastOverlay) {
    Tutorial t(true);
    struct Case {
        Code code;
        Code recorded;
    };
    for (const Case& c :
         {Case{Code::GoToMainMenu, Code::GoToMainMenu}, Case{Code::LoadLevel, Code::LoadLevel},
          Case{Code::None, Code::None}, Case{static_cast<Code>(42), Code::None}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // A fresh capture for each case keeps the warning about 42 from counting for another one.
        engine::LogCapture log;
        t.script().TutStep1_Story->SetActive(true);
        // The script hides whatever TutStep_Old_GO points to on its next step, so the overlay has
        // to be both shown and remembered here.
        t.script().TutStep_Old_GO = t.script().TutStep1_Story;
        t.script().SkipDialogAndGoToAfter(c.code);
        t.Settle();
        EXPECT_EQ(t.script().todo_now, c.recorded);
        EXPECT_FALSE(t.script().TutStep1_Story->activeSelf());
        // The code and the recorded value differ only for 42, so this also requires that the known
        // codes log no such warning.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "unknown follow-up code 42"),
                  c.code != c.recorded);
    }
    EXPECT_TRUE(t.Events().empty());
    EXPECT_EQ(Tutorial::Scene(), "Start");
}

// Built without the home controller and kept in the start scene, which has no battle manager, so
// each step finds its target missing and must warn and go on.
TEST(TutorialSteps, AStepWhoseControllerIsAbsentOnlyWarns) {
    Tutorial t(false);
    struct Case {
        Code code;
        const char* missing;
    };
    for (const Case& c : {Case{Code::TutStep3_LoadLevel, "no home screen"},
                          Case{Code::StartLevel, "no battle manager"},
                          Case{Code::StartLevelMainMenu, "no home screen"},
                          Case{Code::ShowMainMenu, "no home screen"},
                          Case{Code::TutStep10_Level4_ShowEnergyPanel, "no home screen"}}) {
        SCOPED_TRACE(c.missing);
        engine::LogCapture log;
        t.script().SkipDialogAndGoToAfter(c.code);
        t.Settle();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.missing));
    }
    engine::LogCapture log;
    // Done after the loop, because the earlier cases run with the player still present. From here
    // on the Tutorial's player() must not be used.
    engine::Destroy(DialogueManager::Instance->gameObject());
    t.script().SkipDialogAndGoToAfter(Code::TutStep4_StartLevelDialogue);
    t.Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no dialogue player"));
    // Without a home screen even the load steps leave the scene as it was.
    EXPECT_EQ(Tutorial::Scene(), "Start");
}

// The script is meant to outlast scenes, so a second one can be created beside it; the first must
// stay the instance, with its state intact.
TEST(TutorialSteps, ALaterCopyOfTheScriptDestroysItself) {
    Tutorial t(true);
    TutorialManager* first = TutorialManager::Instance.get();
    content::AddTutorialManager();
    // The copy exists for a moment after its creation; the frames let its destruction finish
    // before the objects are counted.
    t.world.Frames(2);
    EXPECT_EQ(TutorialManager::Instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<TutorialManager>().size(), 1u);
}

}  // namespace
}  // namespace lastwall

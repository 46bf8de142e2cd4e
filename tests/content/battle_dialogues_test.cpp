// The battle's dialogues in the real defence scene with the run's tutorial module and the
// packaged dialogue records, played by scripted touches as a player plays them: the first
// battle's lesson, a level's start dialogue, the level-3 victory's pistol lesson and a level
// without a start dialogue.
#include <gtest/gtest.h>

#include "battle/hero/hero_scene.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/menu_victory.h"
#include "battle/waves/game_level_setup.h"
#include "engine/core/time.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/tutorial/tutorial_manager.h"
#include "support/battle_scene.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::BattleScene;
using lastwall::testing::LogCapture;
using lastwall::testing::RunModules;

namespace {

// Screen points (1280 x 720, origin bottom left): in the shooting hint's hole, on the hint's
// darkening beside it, on the dialogue's text box, on the field above the text box.
constexpr engine::Vec2 kHintHole{890, 290};
constexpr engine::Vec2 kHintShade{200, 600};
constexpr engine::Vec2 kTextBox{640, 100};
constexpr engine::Vec2 kField{900, 400};

// A returning player with `levelPass` levels passed, the last victory's dialogue seen.
void Passed(int levelPass) {
    PlrProfData& data = *PlayerProfile::gameData;
    data.firstStartMode = false;
    data.LevelReached = levelPass;
    data.LevelBeforeDialog = levelPass;
    data.CurrentDialogueId_inLevel = 0;
}

// The defence scene of a run: its tutorial module, the pistol, and the hero's shots counted.
class Battle {
public:
    template <class Prepare>
    Battle(Prepare prepare, int level)
        : scene_(
              [&] {
                  lastwall::testing::PistolOnly();
                  prepare();
              },
              level, {}, RunModules::Tutorial) {
        PlayerController::OnSpendBullet.Add([this](int) { ++shots; }, this);
    }
    ~Battle() { PlayerController::OnSpendBullet.RemoveOwner(this); }

    // A finger down on the next frame and up `frames` frames later; then `settle` frames run.
    void Hold(engine::Vec2 at, int frames, float settleSeconds = 1) {
        scene_.frontEnd().timeline().Hold(engine::Time::frameCount() + 1, at, frames);
        scene_.runtime().RunFrames(frames + 1);
        scene_.RunSeconds(settleSeconds);
    }
    void Tap(engine::Vec2 at, float settleSeconds = 1) { Hold(at, 1, settleSeconds); }

    BattleScene& scene() { return scene_; }
    static DialogueManager& player() { return *DialogueManager::Instance; }
    static bool Shown(const char* panel) {
        engine::GameObject* go = engine::GameObject::Find(panel);
        return go && go->activeInHierarchy();
    }

    int shots = 0;

private:
    BattleScene scene_;
};

constexpr const char* kStoryPanel = "/DialogueCanvas/DialoguePanel";
constexpr const char* kHintPanel = "/DialogueCanvas/TutorialMiniPanel";

}  // namespace

// A new game's first battle: the shooting hint over the field, which a shot through its hole
// ends (a tap on its darkening is taken and fires nothing), then the dialogue after it, whose
// end starts the level once.
TEST(BattleDialogues, TheFirstBattlesLessonEndsByAShotThenItsDialogueStartsTheLevel) {
    LogCapture log;
    Battle battle(
        [] {
            PlayerProfile::gameData->firstStartMode = true;
            // Where the home screen's first start leaves the tutorial.
            TutorialManager::Instance->todo_now = TODO_AFTER_DIALOGUE::TutStep3_LoadLevel;
        },
        1);
    EXPECT_EQ(log.Count("level_id=0_2"), 1);
    EXPECT_TRUE(Battle::Shown(kHintPanel));
    battle.Tap(kHintShade);
    EXPECT_EQ(battle.shots, 0) << "the darkening takes the tap";
    EXPECT_TRUE(Battle::Shown(kHintPanel));

    battle.Tap(kHintHole, 2);
    EXPECT_EQ(battle.shots, 1);
    EXPECT_EQ(log.Count("level_id=0_3"), 1);
    EXPECT_TRUE(Battle::Shown(kStoryPanel));
    EXPECT_EQ(log.Count("StartGame"), 0) << "the level waits for the dialogue";
    battle.Tap(kTextBox);
    battle.Tap(kTextBox);
    EXPECT_FALSE(Battle::Shown(kStoryPanel));
    EXPECT_EQ(log.Count("qn3_EndShootTutorial"), 1);
    EXPECT_EQ(log.Count("StartGame"), 1);
    EXPECT_FALSE(PlayerProfile::isFirstStartMode());
    EXPECT_EQ(battle.shots, 1) << "the taps on the text box are the dialogue's";
    EXPECT_TRUE(battle.scene().menu().UI->activeSelf());
    EXPECT_TRUE(battle.scene().menu().MovingPlayerBtnUI->activeSelf());
}

// A level's first attempt: its story dialogue covers the battle, which does not start and takes
// no shot under it. A thumb resting on the text box while another finger taps the last line on
// stays the text box's when the level starts under it: no shot until it is lifted.
TEST(BattleDialogues, ALevelsStartDialogueHoldsTheLevelAndAFingerOnItsTextBoxFiresNoShot) {
    LogCapture log;
    Battle battle([] { Passed(1); }, 2);
    EXPECT_EQ(log.Count("level_id=1_1"), 1);
    battle.Tap(kField);
    EXPECT_TRUE(Battle::Shown(kStoryPanel));
    EXPECT_EQ(log.Count("StartGame"), 0);
    EXPECT_EQ(battle.shots, 0);

    const int now = engine::Time::frameCount();
    battle.scene().frontEnd().timeline().Hold(now + 1, kTextBox, 150, 1).Tap(now + 10, kTextBox);
    battle.scene().RunSeconds(2);
    EXPECT_FALSE(Battle::Shown(kStoryPanel));
    EXPECT_EQ(log.Count("StartGame"), 1);
    EXPECT_TRUE(battle.scene().menu().MovingPlayerBtnUI->activeSelf());
    EXPECT_EQ(battle.shots, 0) << "the resting finger stays the text box's";
    battle.scene().RunSeconds(1);
    battle.Tap(kField);
    EXPECT_GT(battle.shots, 0) << "a new tap on the field fires";
}

// Level 3 won with the pistol upgrade affordable: the victory panel gives way to the lesson's
// first dialogue, whose end brings the bottom buttons with the lesson's second one over them;
// the lesson keeps its place for the home screen.
TEST(BattleDialogues, TheLevelThreeVictoryPlaysThePistolLessonBeforeTheBottomButtons) {
    LogCapture log;
    Battle battle(
        [] {
            Passed(2);
            PlayerProfile::gameData->Coins = 300;
            PlayerProfile::gameData->LevelNumberOfAttempts[2] = 1;  // a replay starts at once
        },
        3);
    engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
    battle.scene().battle().Victory();
    battle.scene().RunSeconds(9);
    auto* panel = engine::FindObjectOfType<Menu_Victory>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Count("level_id=3_0"), 1);
    EXPECT_FALSE(panel->victoryPanel->activeSelf());
    EXPECT_FALSE(panel->PanelButtons->activeSelf());

    battle.Tap(kTextBox);
    EXPECT_EQ(log.Count("level_id=3_1"), 1);
    EXPECT_TRUE(panel->PanelButtons->activeSelf());
    EXPECT_TRUE(Battle::Shown(kStoryPanel));
    battle.Tap(kTextBox);
    battle.Tap(kTextBox);
    EXPECT_FALSE(Battle::Shown(kStoryPanel));
    EXPECT_TRUE(panel->Menu->activeSelf());
    EXPECT_EQ(PlayerProfile::CurrentTutorial(), 3);
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), 1);
}

// A level whose start dialogue has no record: the player's error lines, and the level starts
// after the hide animation, with no dialogue shown.
TEST(BattleDialogues, ALevelWithoutAStartDialogueRecordStartsAtOnce) {
    LogCapture log;
    Battle battle([] { Passed(4); }, 5);
    battle.scene().RunSeconds(1);
    EXPECT_EQ(log.Count("Dialogue  NOT STARTED: 4, id 66"), 1);
    EXPECT_EQ(log.Count("StartGame"), 1);
    EXPECT_FALSE(Battle::Shown(kStoryPanel));
    EXPECT_EQ(log.Count("no dialogue module") + log.Count("no tutorial module"), 0);
}

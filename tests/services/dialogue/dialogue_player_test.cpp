// The dialogue player over fixture records: numbering, endings, follow-up codes and analytics.
#include <gtest/gtest.h>

#include "dialogue_world.h"
#include "engine/ui/text.h"

namespace lastwall {
namespace {

using testing::DialogueWorld;
using testing::FixtureDialogue;
using Code = TODO_AFTER_DIALOGUE;

constexpr int kHideFrames = 60;  // the hide animation and the frame waits around it

// SetUp writes the records and the index before world.Start(), so the player finds them in place.
// Each test gets its own fixture object, and with it a fresh world and player.
class DialoguePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // Levels 0, 1 and 2 each get ids 0 and 1, with two lines per dialogue.
        for (int level = 0; level <= 2; ++level)
            for (int id = 0; id < 2; ++id)
                world.Write(FixtureDialogue(level, id, {{"Sergeant"}, {"Rookie"}}));
        // Level 3 serves as the tutorial. Its dialogues have one line each, so a single
        // ButtonContinue ends one, and ids stop at 2, so 3/3 is the first missing file.
        for (int id = 0; id < 3; ++id) world.Write(FixtureDialogue(3, id, {{"Engineer"}}));
        // Level 4 has no dialogue 0 or 1, only id 66, the id under which the start dialogue of
        // these later levels is looked up.
        world.Write(FixtureDialogue(4, 66, {{"Sergeant"}}));
        // The counts are for levels 0 to 3. Level 3 is given 4 although only three records were
        // written, so a walk by the index reaches 3/3 and finds no file. Level 4 lies past the
        // index.
        world.WriteIndex({2, 2, 2, 4});
        player = world.Start();
        // A fatal failure in SetUp makes the test body be skipped, so no test dereferences a null
        // player.
        ASSERT_NE(player, nullptr);
    }

    // The level and id of the record shown.
    std::pair<int, int> Shown() const {
        // The pair {-1, -1} stands for no record loaded and matches no fixture dialogue, so a
        // failed start shows up as a mismatch instead of a null access.
        if (!player->dialogueData) return {-1, -1};
        return {player->dialogueData->levelDialogue, player->dialogueData->id};
    }
    bool PanelShown() const { return player->objectDialoguePanel->activeSelf(); }

    DialogueWorld world;
    // The scene owns the player. The pointer is only borrowed and is valid as long as world is.
    DialogueManager* player = nullptr;
};

TEST_F(DialoguePlayer, LevelDialoguesAreNumberedFromTheSavedProgress) {
    PlayerProfile::LevelPass(1);
    // The level is set by hand because the dialogue records are looked up by _currentLevel, which
    // the test drives without a level scene.
    player->_currentLevel = 1;
    player->StartNewDialogue(Code::StartLevelMainMenu, 0);
    EXPECT_EQ(Shown(), std::make_pair(1, 0)) << "the victory dialogue of level 1";
    PlayerProfile::levelPlaying = 2;
    // The start dialogue of a level is filed under the level before it: playing 2 reads level 1.
    // It takes the next id after the victory dialogue, so 1/0 is followed by 1/1.
    player->StartLevelDialogue(Code::StartLevel, 0);
    EXPECT_EQ(Shown(), std::make_pair(1, 1)) << "the start dialogue of level 2";

    // Level 2 won: the id starts again.
    PlayerProfile::LevelPass(2);
    player->StartNewDialogue(Code::StartLevelMainMenu, 0);
    EXPECT_EQ(Shown(), std::make_pair(2, 0));
    // The level the saved id belongs to moves along with the id. This is how the next start can
    // tell a new level, where ids begin at 0, from a further dialogue of the same one.
    EXPECT_EQ(PlayerProfile::LevelBeforeDialog(), 2);
    // The first of these two calls moves from 2/0 to 2/1. The second finds that the count of 2 is
    // used up and stays at id 1 instead of asking for 2/2.
    player->StartNewDialogue(Code::StartLevelMainMenu, 0);
    player->StartNewDialogue(Code::StartLevelMainMenu, 0);
    EXPECT_EQ(Shown(), std::make_pair(2, 1)) << "used up: the last one plays again";
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inLevel(), 1);

    // A level past the index has no dialogues: the id stays and no record loads.
    PlayerProfile::LevelPass(7);
    PlayerProfile::LevelBeforeDialog(7);
    // The saved level already equals the passed one, so a reset for a new level cannot explain the
    // -1 expected below.
    PlayerProfile::CurrentDialogueId_inLevel(-1);
    player->StartNewDialogue(Code::ShowMainMenu, 0);
    EXPECT_EQ(player->_currentDialogueId_inLevel, -1);
    EXPECT_FALSE(player->dialogueData);
}

TEST_F(DialoguePlayer, LaterLevelsPlayTheirStartDialogueAndAMissingOneStillHandsOnTheCode) {
    std::vector<DIALOGUE_SEAKER_TYPE> started;
    // The listener holds a reference to a local vector. DialogueWorld clears this static event in
    // its destructor, so the listener does not outlive the fixture.
    DialogueManager::OnStartDialogue.Add(
        [&started](DIALOGUE_SEAKER_TYPE kind) { started.push_back(kind); });
    player->_currentLevel = 4;
    PlayerProfile::levelPlaying = 5;
    player->StartLevelDialogue(Code::StartLevel, 0);
    EXPECT_EQ(Shown(), std::make_pair(4, 66));
    // The saved id becomes 66 as well, although it was not reached by counting up.
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inLevel(), 66);
    EXPECT_TRUE(PanelShown());

    // Capturing begins after the successful start, so the loop below sees only what the missing
    // dialogue logs.
    engine::LogCapture log;
    player->_currentLevel = 5;
    PlayerProfile::levelPlaying = 6;
    player->StartLevelDialogue(Code::StartLevel, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Dialogue  NOT STARTED: 5, id 66"));
    EXPECT_TRUE(world.ended.empty()) << "never inside the call that caused it";
    // The code is handed on by the hide routine, which needs frames to run, so the list is empty
    // before this call and filled after it.
    world.Frames(kHideFrames);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.level, engine::LogLevel::Debug)
            << "a level without one is no fault: " << line.text;
    EXPECT_EQ(world.ended, (std::vector<Code>{Code::StartLevel}));
    EXPECT_FALSE(PanelShown());

    // A file that does not decrypt ends the same way.
    testing::WriteText(world.resources() / "Dialogues/dialogue6_66.txt", "not a cipher text");
    // This case must follow the loop over the log above: it logs an error into the same capture,
    // which the loop would reject.
    player->_currentLevel = 6;
    PlayerProfile::levelPlaying = 7;
    player->StartLevelDialogue(Code::StartLevel, 0);
    world.Frames(kHideFrames);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to decrypt the resource Dialogues/dialogue6_66"));
    EXPECT_EQ(world.ended, (std::vector<Code>{Code::StartLevel, Code::StartLevel}));
    EXPECT_EQ(started, (std::vector<DIALOGUE_SEAKER_TYPE>{DIALOGUE_SEAKER_TYPE::_AllDialogue}))
        << "only a loaded record starts";
}

TEST_F(DialoguePlayer, TutorialsContinueFromTheSavedIdAndEndAtTheFirstMissingFile) {
    PlayerProfile::CurrentTutorial(3);
    PlayerProfile::CurrentDialogueId_inTutorial(0);
    // The saved id 0 names the last tutorial dialogue already played, so the start goes on with
    // 3/1.
    player->StartTutorDialogue(Code::StartNextDialogue_upgradePistol, 3, false, -100);
    EXPECT_EQ(Shown(), std::make_pair(3, 1));
    player->ButtonContinue();  // past its only line: 3/2 exists, the tutorial goes on
    EXPECT_EQ(PlayerProfile::CurrentTutorial(), 3);
    // The hide has to finish before the next start. A new start stops a running hide routine, and
    // its code would then be missing from world.ended.
    world.Frames(kHideFrames);

    // The flag is raised first so that the check below can see the end of the tutorial clear it.
    PlayerProfile::IsDelayedSaving(true);
    player->StartTutorDialogue(Code::ShowMainMenu, 3, false, -100);
    EXPECT_EQ(Shown(), std::make_pair(3, 2));
    player->ButtonContinue();  // no 3/3: the tutorial is over
    // The value -100 in both profile fields marks the tutorial as over. After 3/1 the level was
    // still 3, because 3/2 existed.
    EXPECT_EQ(PlayerProfile::CurrentTutorial(), -100);
    EXPECT_EQ(PlayerProfile::CurrentDialogueId_inTutorial(), -100);
    EXPECT_FALSE(PlayerProfile::IsDelayedSaving());
    world.Frames(kHideFrames);
    EXPECT_EQ(world.ended,
              (std::vector<Code>{Code::StartNextDialogue_upgradePistol, Code::ShowMainMenu}));

    const std::vector<std::string> events = world.Events();
    int ends = 0;
    // find() returns npos when the name is absent, so each comparison adds 1 or 0 and the sum is
    // the number of end events.
    for (const std::string& line : events)
        ends += line.find("qn3_EndDialogue") != std::string::npos;
    EXPECT_EQ(ends, 1) << "ending a tutorial dialogue whose next file exists sends nothing";
}

// The outside triggers (the free double-coins button of the first levels, a shot) move a shown
// dialogue on; on a player that never showed one they end nothing and hand no stored code on.
TEST_F(DialoguePlayer, AContinueBeforeAnyDialogueDoesNothing) {
    // The code is static and outlives a scene. It is set here because the DialogueWorld
    // constructor has already reset it to None.
    DialogueManager::todo_after = Code::TutStep6_ShowButtonPlayNextLevel;  // left by a scene before
    player->ButtonContinue();
    world.Frames(kHideFrames);
    EXPECT_TRUE(world.ended.empty());
    for (const std::string& line : world.Events())
        EXPECT_EQ(line.find("qn3_EndDialogue"), std::string::npos) << line;
}

// A closed dialogue ends again only to hand on a code stored since it ended, and only once; a
// stale code never comes back.
TEST_F(DialoguePlayer, AClosedDialogueHandsOnOnlyACodeStoredSinceItEnded) {
    player->_currentLevel = 4;
    PlayerProfile::levelPlaying = 5;
    player->StartLevelDialogue(Code::StartLevel, 0);
    player->ButtonContinue();
    world.Frames(kHideFrames);
    // This is fatal because the later expectations compare against a list that must hold exactly
    // this first code.
    ASSERT_EQ(world.ended, (std::vector<Code>{Code::StartLevel}));

    player->ButtonContinue();
    world.Frames(kHideFrames);
    EXPECT_EQ(world.ended.size(), 1u) << "the stale StartLevel does not restart the battle";

    // The energy lesson: a code stored after the end goes out on the next outside trigger.
    PlayerProfile::CurrentTutorial(4);
    player->HideDialogAndWaitAction(Code::TutStep11_Level4_DialogueAfterGetEnergy);
    // Two triggers in a row must hand the stored code on once, since the first one uses it up.
    DialogueManager::CheckStartedTutorialAndShowNextTutorial();
    DialogueManager::CheckStartedTutorialAndShowNextTutorial();
    world.Frames(kHideFrames);
    EXPECT_EQ(world.ended,
              (std::vector<Code>{Code::StartLevel, Code::TutStep11_Level4_DialogueAfterGetEnergy}));

    // A code stored while the dialogue runs goes out with its end, and only then.
    world.ended.clear();
    PlayerProfile::CurrentTutorial(-100);
    // The dialogue starts with StartLevel, but the code stored on the next line replaces it. Only
    // ShowMainMenu comes out at the end.
    player->StartLevelDialogue(Code::StartLevel, 0);
    player->HideDialogAndWaitAction(Code::ShowMainMenu);
    // 4/66 has one line, so this press ends it. The presses during and after the hide must not add
    // a second code.
    player->ButtonContinue();
    player->ButtonContinue();  // while it hides
    world.Frames(kHideFrames);
    player->ButtonContinue();
    world.Frames(kHideFrames);
    EXPECT_EQ(world.ended, (std::vector<Code>{Code::ShowMainMenu}));
}

TEST_F(DialoguePlayer, ANewStartStopsTheDialogueBeingHidden) {
    PlayerProfile::LevelPass(1);
    player->StartNewDialogue(Code::TutStep2_Crush, 0.5f);
    player->ButtonSkipDialogue();
    // Three frames leave the hide routine in the middle of its work, so the next start meets it
    // while it is still running.
    world.Frames(3);
    player->StartNewDialogue(Code::ShowMainMenu, 0);
    world.Frames(kHideFrames * 2);
    // TutStep2_Crush is lost as well: the stopped routine hands on neither its own code nor the
    // one that replaced it.
    EXPECT_TRUE(world.ended.empty()) << "the first hide routine must not hand on the new code";
    EXPECT_TRUE(PanelShown());

    // A listener of the end starts the next dialogue from inside the hide routine.
    DialogueManager::OnEndDialogue.Add([this](Code code) {
        // world.Start() added its listener before this one, so the code is already in world.ended
        // when the next dialogue starts. The condition keeps GoToMainMenu from starting another
        // one.
        if (code == Code::ShowMainMenu) player->StartNewDialogue(Code::GoToMainMenu, 0);
    });
    player->ButtonSkipDialogue();
    world.Frames(kHideFrames);
    EXPECT_EQ(world.ended, (std::vector<Code>{Code::ShowMainMenu}));
    // The routine that raised the event must not go on to close the panel that its listener has
    // just opened.
    EXPECT_TRUE(PanelShown()) << "the next dialogue shows";
    player->ButtonSkipDialogue();
    world.Frames(kHideFrames);
    EXPECT_EQ(world.ended, (std::vector<Code>{Code::ShowMainMenu, Code::GoToMainMenu}));
}

TEST_F(DialoguePlayer, TheDialogueEventsReachTheEventFile) {
    player->_currentLevel = 4;
    PlayerProfile::levelPlaying = 5;
    player->StartLevelDialogue(Code::StartLevel, 0);
    // No frames run between this skip and the next start, yet the end event is expected before the
    // second start event. It is therefore sent at the skip and does not wait for the hide.
    player->ButtonSkipDialogue();
    PlayerProfile::CurrentTutorial(3);
    // With id 1 saved, the tutorial start below moves on to 3/2, the last file of level 3.
    PlayerProfile::CurrentDialogueId_inTutorial(1);
    player->StartTutorDialogue(Code::ShowMainMenu, 3, false, -100);
    player->ButtonContinue();
    world.Frames(2);
    std::vector<std::string> events = world.Events();
    // Fewer than five events would make end() - 5 point before the beginning, so the test stops
    // here in that case.
    ASSERT_GE(events.size(), 5u);
    // Only the last five events are compared, so whatever was sent at start-up does not matter.
    events.erase(events.begin(), events.end() - 5);
    // Adjacent literals join with the version macro into one text. The lines are compared whole,
    // so the order of the parameters counts too.
    const std::string common = R"("qn_currentVersion":")" LASTWALL_APP_VERSION
                               R"(","qn_localeType":"en_us","qn_localeName":"EN")";
    EXPECT_EQ(
        events[0],
        R"({"event":"qn3_StartDialogue","parameters":{"qn_tutLevel":"4","qn_tutDialogueID":"66",)" +
            common + "}}");
    // The skip event reports the tutorial pair from the profile, not the record shown. With no
    // tutorial running both values are -100, although 4/66 was skipped.
    EXPECT_EQ(events[1], R"({"event":"qn3_SkipDialogue","parameters":{"qn_tutDialogueLine":"0",)" +
                             common + R"(,"qn_tutLevel":"-100","qn_tutDialogueID":"-100"}})");
    // Outside a tutorial the end event names the record shown, 4/66, and carries no line number.
    EXPECT_EQ(
        events[2],
        R"({"event":"qn3_EndDialogue","parameters":{"qn_tutLevel":"4","qn_tutDialogueID":"66",)" +
            common + "}}");
    EXPECT_EQ(
        events[3],
        R"({"event":"qn3_StartDialogue","parameters":{"qn_tutLevel":"3","qn_tutDialogueID":"2",)" +
            common + "}}");
    // The tutorial's last dialogue ends it: the line reached and the tutorial pair.
    EXPECT_EQ(events[4], R"({"event":"qn3_EndDialogue","parameters":{"qn_tutDialogueLine":"1",)" +
                             common + R"(,"qn_tutLevel":"3","qn_tutDialogueID":"2"}})");
}

TEST_F(DialoguePlayer, TheTestButtonWalksTheIndexAndTakesTheHintPanelsChildren) {
    // This replaces the 1/0 written by SetUp with a one-line record of the tutorial kind, which is
    // shown in the hint panel.
    world.Write(FixtureDialogue(1, 0, {{"Medic"}}, DIALOGUE_SEAKER_TYPE::_Tutorial));
    engine::LogCapture log;
    engine::Destroy(
        player->objectTutorialMiniPanel->transform()->Find("TutorialArrow")->gameObject());
    // Destruction takes effect with the frame, so the child is really gone when the player looks
    // for it.
    world.Frames(1);
    player->_currentLevel = 0;
    // Id 1 is the last of the two in level 0, so the next press has to move to 1/0.
    player->_currentDialogueId_inLevel = 1;
    player->ButtonStartDialogue();
    EXPECT_EQ(Shown(), std::make_pair(1, 0)) << "after the last id of level 0 comes level 1";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "the hint panel has no child \"TutorialArrow\"; it is left out"));
    EXPECT_EQ(player->dialoguePanel, player->objectTutorialMiniPanel);
    // The other children are still taken when one is missing, so the arrow's absence costs only
    // the arrow.
    EXPECT_NE(player->tutorialPopup, nullptr);
    // The text is typed out over several frames, and 40 are enough for this short line.
    world.Frames(40);
    EXPECT_EQ(player->dialogueText->text(), "EN 1/0 line 0");
    EXPECT_EQ(player->textCurrentDialogue->text(), "Cur 1_0 (1/1)");
    // 1/1, 2/0, 2/1, 3/0, 3/1, 3/2, then 3/3, which shows nothing, and level 0 again.
    for (int i = 0; i < 8; ++i) player->ButtonStartDialogue();
    // The eighth press lands here. The seventh moved the position to 3/3 although no record
    // loaded, otherwise the walk would stay stuck there.
    EXPECT_EQ(Shown(), std::make_pair(0, 0)) << "after the last level, level 0 again";
}

}  // namespace
}  // namespace lastwall

// How the dialogue player draws: portraits by slot, expressions, speaker highlight, typewriter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/settings/plr_remote_settings.h"
#include "dialogue_world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lastwall {
namespace {

using testing::DialogueWorld;
using testing::FixtureDialogue;

constexpr int kScaleFrames = 40;  // longer than the half-second scale change

// The scales are the end values of a float animation, so they are compared with a small tolerance.
// The sign counts: a mirrored portrait has a negative x and positive y and z.
void ExpectScale(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Start writes one dialogue record and an index naming it, starts the player and shows the first
// line; Next moves on by one line. Both then wait out the scale change, so the helpers, which read
// a portrait slot by its index, see final values and not a moment within the animation.
class DialogueDisplay : public ::testing::Test {
protected:
    // The portraits, the record and the index are written before world.Start() creates the player
    // that uses them. The method returns void because ASSERT_NE requires it.
    void Start(const DialogueMain& record) {
        world.CopyPortraits();
        world.Write(record);
        world.WriteIndex({1});
        player = world.Start();
        ASSERT_NE(player, nullptr);
        player->StartNewDialogue(TODO_AFTER_DIALOGUE::None, 0);
        world.Frames(kScaleFrames);
    }
    const UiCharacter& Slot(int i) const {
        return player->charactersUiList[static_cast<size_t>(i)];
    }
    bool Shown(int i) const { return Slot(i).emotionSptite->gameObject()->activeSelf(); }
    engine::Vec3 Scale(int i) const { return Slot(i).emotionSptite->transform()->localScale(); }
    // A slot without a sprite gives "none", so a failed comparison prints a readable name and no
    // null is followed.
    std::string SpriteName(int i) const {
        return Slot(i).emotionSptite->sprite ? Slot(i).emotionSptite->sprite->name() : "none";
    }
    void Next() {
        player->ButtonContinue();
        world.Frames(kScaleFrames);
    }

    DialogueWorld world;
    DialogueManager* player = nullptr;
};

TEST_F(DialogueDisplay, TheSpeakerIsWhiteLargerAndOnTopWithItsNamePlate) {
    // Five lines have four speakers, who take slots 0 to 3 in the order they first speak. The
    // Rookie speaks twice and keeps slot 1.
    Start(FixtureDialogue(0, 0,
                          {{"Sergeant", "Angry / Sad"},
                           {"Rookie", "Happy"},
                           {"Medic"},
                           {"Engineer", "Serious"},
                           {"Rookie", "Joy"}}));
    // Sorting is checked relative to the slot's own base value: two above it while speaking, back
    // to it while listening.
    const int base = Slot(0).orderObj;
    // Line 0: only its speaker enters.
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(SpriteName(0), "Sergeant_angry");
    ExpectScale(Scale(0), {1.1f, 1.1f, 1.1f});
    EXPECT_EQ(Slot(0).canvasParam->sortingOrder, base + 2);
    EXPECT_TRUE(Slot(0).CharacterNameBlock->activeSelf());
    EXPECT_EQ(Slot(0).CharacterNameTXT->text(), "Sergeant Hale");

    // Line 1: everyone enters; slot 1 is mirrored; the last speaker keeps the part after "/".
    Next();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(i)) << i;
    ExpectScale(Scale(1), {-1.1f, 1.1f, 1.1f});
    EXPECT_EQ(Slot(1).emotionSptite->color, (engine::Color{1, 1, 1, 1}));
    ExpectScale(Scale(0), {0.88f, 0.88f, 0.88f});
    EXPECT_EQ(Slot(0).emotionSptite->color, (engine::Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_EQ(SpriteName(0), "Sergeant_sad");
    EXPECT_EQ(Slot(0).canvasParam->sortingOrder, base);
    EXPECT_FALSE(Slot(0).CharacterNameBlock->activeSelf());
    // Slot 2 is mirrored like slot 1, and a listener keeps its mirroring while it shrinks from 1.1
    // to 0.88.
    ExpectScale(Scale(2), {-0.88f, 0.88f, 0.88f});
    ExpectScale(Scale(3), {0.88f, 0.88f, 0.88f});
    EXPECT_EQ(SpriteName(1), "Rookie_happy");

    Next();
    Next();  // line 3: slot 3 is not mirrored
    ExpectScale(Scale(3), {1.1f, 1.1f, 1.1f});
    EXPECT_EQ(SpriteName(3), "Engineer_serious");
    ExpectScale(Scale(1), {-0.88f, 0.88f, 0.88f});
    EXPECT_EQ(SpriteName(1), "Rookie_neutral") << "Happy has no part after a slash: Neutral";
    Next();  // an expression without a portrait shows Neutral
    EXPECT_EQ(SpriteName(1), "Rookie_neutral");
}

TEST_F(DialogueDisplay, ASpeakerOutsideTheOrderLeavesEveryoneListening) {
    DialogueMain record = FixtureDialogue(0, 0, {{"Sergeant"}, {"Stranger"}, {"Sergeant"}});
    // The name changes after the fixture has built the speaking order, so the order knows Sergeant
    // and Stranger but not Nobody.
    record.dialogueLines[2].speakerName = "Nobody";
    Start(record);
    Next();
    EXPECT_EQ(SpriteName(1), "Default_neutral") << "a speaker without portraits of its own";
    Next();
    // A speaker without a slot does not replace the remembered one: 1 is still the Stranger's slot
    // from the line before.
    EXPECT_EQ(player->beforeSpeaker, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Slot(i).emotionSptite->color, (engine::Color{0.7f, 0.7f, 0.7f, 1})) << i;
        EXPECT_FALSE(Slot(i).CharacterNameBlock->activeSelf()) << i;
    }
}

TEST_F(DialogueDisplay, SpeakersBeyondTheSlotsAreLeftOutWithAnError) {
    engine::LogCapture log;
    Start(FixtureDialogue(0, 0, {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"A"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "the dialogue has 5 speakers, the panel 4 portrait slots"));
    for (int i = 0; i < 5; ++i) Next();
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(player->characterEmotionsSprites.size(), 4u);
}

TEST_F(DialogueDisplay, WithoutAnyPortraitTheSlotShowsAnEmptyImage) {
    // The set-up is repeated by hand because Start would copy the portraits, and this test needs
    // them absent. The slot's object stays active while its image is disabled and has no sprite.
    world.Write(FixtureDialogue(0, 0, {{"Sergeant"}}));
    world.WriteIndex({1});
    player = world.Start();
    player->StartNewDialogue(TODO_AFTER_DIALOGUE::None, 0);
    world.Frames(2);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Slot(0).emotionSptite->sprite, nullptr);
    EXPECT_FALSE(Slot(0).emotionSptite->enabled());
}

TEST(DialogueTyping, StepsTakeTwoCharactersNeverHalfOfOne) {
    struct Case {
        std::string text;
        std::vector<std::string> steps;
    };
    // Steps count characters, not bytes: the Russian word has 6 letters in 12 bytes of UTF-8 and
    // gives three steps. An odd count leaves one character for the last step, and an empty text
    // gives no step at all.
    const Case cases[] = {
        {"abc", {"ab", "c"}},
        {"abcd", {"ab", "cd"}},
        {"Привет", {"Пр", "ив", "ет"}},
        {"你好吗", {"你好", "吗"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DialogueManager::TypingSteps(c.text), c.steps) << c.text;
}

TEST(DialogueTyping, TicksComeEverySettingStepsAndOnTheFirstOnlyForZeroOrLess) {
    struct Case {
        int setting;
        std::vector<int> ticking;  // of steps 0..12
    };
    // A setting of 6 ticks on multiples of six. Zero and below need a rule of their own, since a
    // remainder by zero is undefined in C++, and they keep just the tick on step 0.
    const Case cases[] = {
        {6, {0, 6, 12}}, {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {0, {0}}, {-3, {0}}};
    for (const Case& c : cases) {
        std::vector<int> ticking;
        for (int step = 0; step <= 12; ++step)
            if (DialogueManager::TicksOnStep(step, c.setting)) ticking.push_back(step);
        EXPECT_EQ(ticking, c.ticking) << c.setting;
    }
}

class DialogueTypewriter : public DialogueDisplay {
protected:
    // The settings are static and outlive the fixture, so they are put back here. TearDown also
    // runs after a failed assertion in the test body.
    void TearDown() override {
        PlrRemoteSettings::speedDialogue = 0.008f;
        PlrRemoteSettings::speedDialogueSound = 6;
    }
};

TEST_F(DialogueTypewriter, TypesThePlayersLanguageAndTicks) {
    DialogueMain record = FixtureDialogue(0, 0, {{"Sergeant"}, {"Rookie"}});
    // The texts are indexed by locale, and setLocale(1) picks the second. It has 13 characters,
    // which makes six steps of two and a seventh of one.
    record.dialogueLines[0].dialogueText = {"Thirteen char", "Тринадцать!!!"};
    record.dialogueLines[1].dialogueText = {"Second", ""};
    world.Write(record);
    world.WriteIndex({1});
    player = world.Start();
    PlayerProfile::setLocale(1);
    // The language must be set and the sound history emptied before the dialogue is shown, which
    // is why this test does not use Start: it would show the first line at once.
    engine::Mixer::ClearHistory();
    player->StartNewDialogue(TODO_AFTER_DIALOGUE::None, 0);
    world.Frames(60);
    EXPECT_EQ(player->dialogueText->text(), "Тринадцать!!!");
    EXPECT_EQ(DialogueWorld::LetterSounds(), 2) << "7 steps tick on steps 0 and 6";
    EXPECT_TRUE(player->continueButton->gameObject()->activeSelf());

    // No text in the player's language: none shown, no continue button; skip still ends it.
    player->ButtonContinue();
    world.Frames(10);
    EXPECT_EQ(player->dialogueText->text(), "");
    EXPECT_FALSE(player->continueButton->gameObject()->activeSelf());
    player->ButtonSkipDialogue();
    world.Frames(60);
    EXPECT_EQ(world.ended, (std::vector<TODO_AFTER_DIALOGUE>{TODO_AFTER_DIALOGUE::None}));
}

TEST_F(DialogueTypewriter, ASpeedThatIsNoPositiveTimeTypesOneStepAFrame) {
    // None of these can serve as a delay: zero and negative values are no time at all, NaN makes
    // every ordering comparison false, and an infinite wait would never end.
    for (float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(speed);
        // Each speed gets its own world, so no half-typed line or sound is carried over from the
        // speed before.
        DialogueWorld fresh;
        DialogueMain record = FixtureDialogue(0, 0, {{"Sergeant"}});
        record.dialogueLines[0].dialogueText = {"abcdefghijkl"};
        fresh.Write(record);
        fresh.WriteIndex({1});
        DialogueManager* typing = fresh.Start();
        PlrRemoteSettings::speedDialogue = speed;
        PlrRemoteSettings::speedDialogueSound = 0;
        engine::Mixer::ClearHistory();
        typing->StartNewDialogue(TODO_AFTER_DIALOGUE::None, 0);
        // Wait out the show routine, then count the steps frame by frame.
        ASSERT_TRUE(
            fresh.runtime().RunUntil([&] { return !typing->dialogueText->text().empty(); }, 2));
        EXPECT_EQ(typing->dialogueText->text(), "ab");
        // One step a frame means "ab" is followed by "abcd" and, after the second frame, "abcdef".
        // Three steps are then left, and ten frames are more than enough for them.
        fresh.Frames(2);
        EXPECT_EQ(typing->dialogueText->text(), "abcdef");
        fresh.Frames(10);
        EXPECT_EQ(typing->dialogueText->text(), "abcdefghijkl");
        EXPECT_EQ(DialogueWorld::LetterSounds(), 1)
            << "a setting of 0 ticks on the first step only";
    }
}

}  // namespace
}  // namespace lastwall

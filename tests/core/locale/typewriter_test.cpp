/*
 * Checks a label that types its text one character at a time: that a multi-byte character is never
 * shown in part, when the letter sound plays, and that a new text replaces one still being typed.
 * TypeAndWatch steps the frames and records each different text, and CharacterPrefixes builds the
 * list this should equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/locale/localized_text.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "locale_world.h"

using namespace lastwall;
using lastwall::testing::Entry;
using lastwall::testing::LocaleWorld;
using lastwall::testing::TableOf;

namespace {

// 13 characters each.
const std::string kRussian = "Привет, мир!!";
// Each of these characters takes three bytes in UTF-8, while the Russian text mixes two-byte
// letters with one-byte signs.
const std::string kChinese = "你好，世界！我们来了。再见吧";
const std::string kShort = "ok";

// The Chinese text stands in the English place, so Entry repeats it for each language but Russian,
// including 7, which the first test uses.
LocaleData Table() {
    return TableOf({Entry("_greeting", kChinese, kRussian), Entry("_short", kShort, kShort)});
}

// The label's texts, now and after every frame, until the typing is over.
std::vector<std::string> TypeAndWatch(LocaleWorld& world, LocalizedText* text,
                                      const std::string& full) {
    std::vector<std::string> seen;
    if (text->text() && !text->text()->text().empty()) seen.push_back(text->text()->text());
    // Frames that leave the label unchanged add nothing, so the result does not depend on how many
    // frames one character takes. The limit of 200 ends the loop if the full text never appears.
    for (int frame = 0; frame < 200 && (seen.empty() || seen.back() != full); ++frame) {
        world.runtime().Step();
        if (seen.empty() || seen.back() != text->text()->text())
            seen.push_back(text->text()->text());
    }
    return seen;
}

// The text cut after each of its characters.
std::vector<std::string> CharacterPrefixes(const std::string& text) {
    std::vector<std::string> prefixes;
    for (size_t at = 1; at <= text.size(); ++at) {
        // A cut is allowed at the end or where the next byte does not have the form 10xxxxxx,
        // which marks the inside of a UTF-8 character. The two bytes of "П" therefore give no
        // prefix at 1 and one at 2.
        if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            prefixes.push_back(text.substr(0, at));
        }
    }
    return prefixes;
}

int LetterSounds() {
    int count = 0;
    for (const auto& play : engine::Mixer::history()) count += play.clip == "letter" ? 1 : 0;
    return count;
}

LocalizedText* AddTypewriter(const std::string& key) {
    engine::GameObject* object = engine::CreateObject("Typed");
    object->AddComponent<engine::Text>();
    auto* text = object->AddComponent<LocalizedText>();
    text->key = key;
    text->slowTypeText = true;
    return text;
}

}  // namespace

TEST(Typewriter, TypesOneCharacterPerStepNeverCuttingOneInHalf) {
    for (int language : {1, 7}) {
        LocaleWorld world(Table());
        world.Start();
        PlayerProfile::setLocale(language);
        LocalizationManager::selectedLanguage = language;
        const std::string& full = language == 1 ? kRussian : kChinese;
        LocalizedText* text = AddTypewriter("_greeting");
        EXPECT_EQ(TypeAndWatch(world, text, full), CharacterPrefixes(full)) << language;
    }
}

// The 13 Russian characters sound on the first and on each Nth after it: with 6 these are
// characters 1, 7 and 13, so 3 sounds, and with 13 just the first.
TEST(Typewriter, TheLetterSoundComesOnEveryNthStepAndOnTheFirstOnlyForZeroOrLess) {
    struct Case {
        int every;
        int sounds;
    } cases[] = {{6, 3}, {1, 13}, {13, 1}, {0, 1}, {-2, 1}};
    for (const Case& c : cases) {
        LocaleWorld world(Table());
        world.Start();
        PlrRemoteSettings::speedDialogueSound = c.every;
        LocalizationManager::selectedLanguage = 1;
        TypeAndWatch(world, AddTypewriter("_greeting"), kRussian);
        EXPECT_EQ(LetterSounds(), c.sounds) << "every " << c.every;
    }
    // The setting is static and outlives the worlds, so it is left at 6 for the tests that follow.
    PlrRemoteSettings::speedDialogueSound = 6;
}

TEST(Typewriter, ANewTextStopsTheOneBeingTyped) {
    LocaleWorld world(Table());
    world.Start();
    LocalizationManager::selectedLanguage = 1;
    LocalizedText* text = AddTypewriter("_greeting");
    world.runtime().RunFrames(4);
    // The old prefix must leave the label within this call: TypeAndWatch records what is shown
    // before its first frame, and the expected list starts with "o". The 30 frames afterwards
    // would show an old typing that was still running.
    text->Localize("_short");
    const auto seen = TypeAndWatch(world, text, kShort);
    world.runtime().RunFrames(30);
    EXPECT_EQ(seen, CharacterPrefixes(kShort));
    EXPECT_EQ(text->text()->text(), kShort);
}

/*
 * Checks how a text key becomes a shown text: which field a language number reads, what comes back
 * when there is no text, and how the language is chosen, saved and announced. A test builds a
 * LocaleWorld, whose constructor resets the static table, language and change event, and then
 * loads a scene that fills the table. Without a new world a test would start from what the
 * previous one left in those statics.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/locale/localization_manager.h"
#include "core/locale/system_language.h"
#include "core/profile/player_profile.h"
#include "core/profile/profile_scene_objects.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "locale_world.h"

using namespace lastwall;
using lastwall::testing::Entry;
using lastwall::testing::FieldNamedEntry;
using lastwall::testing::LocaleWorld;
using lastwall::testing::TableOf;

namespace {

// The load test depends on the order here: _probe is the first record and _ttlDay the last, at
// index 2. The empty Russian text of _messageNoInternet tells an empty text from a missing one.
LocaleData Table() {
    return TableOf({FieldNamedEntry("_probe"), Entry("_messageNoInternet", "No internet", ""),
                    Entry("_ttlDay", "Day {0}", "День {0}")});
}

}  // namespace

TEST(Localization, EachLanguageReadsItsOwnFieldOfTheRecord) {
    LocaleWorld world(Table());
    world.Start();
    // The position in this list is the language number, which differs from the order of the
    // record's fields: Spanish is the eighth text of the record but language 9, and Chinese is the
    // twelfth but language 7.
    const std::vector<std::string> fields{"en_us", "ru", "fil", "indonesian", "pt_brazil", "fr",
                                          "qaz",   "zh", "de",  "es",         "ja",        "ko",
                                          "it",    "tr", "pl",  "nl"};
    for (int language = 0; language < 16; ++language) {
        EXPECT_EQ(LocalizationManager::GetTranslate("_probe", language),
                  fields[static_cast<size_t>(language)]);
        LocalizationManager::selectedLanguage = language;
        // -1 asks for the selected language, so it must give the same text as the explicit number
        // above.
        EXPECT_EQ(LocalizationManager::GetTranslate("_probe", -1),
                  fields[static_cast<size_t>(language)]);
    }
}

TEST(Localization, WithoutATextTheKeyItselfIsShown) {
    LocaleWorld world(Table());
    engine::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetTranslate("_probe"), "_probe");  // not loaded yet
    world.Start();

    EXPECT_EQ(LocalizationManager::GetTranslate("_noSuchKey"), "_noSuchKey");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "LocaleManager: the key dont have value = _noSuchKey"));
    // An empty text is a text.
    EXPECT_EQ(LocalizationManager::GetTranslate("_messageNoInternet", 1), "");

    // Cleared so that the messages checked below come from the lookup in language 16, one past the
    // last number that has a field.
    log.Clear();
    LocalizationManager::selectedLanguage = 16;  // Arabic has no texts
    EXPECT_EQ(LocalizationManager::GetTranslate("_probe"), "_probe");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "НЕ настроена локаль, найти тег ADD_HERE_NEW_ID_LOCALE и добавить "
                             "туда новые локали"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "LocaleManager: the key dont have value = _probe"));
}

TEST(Localization, TheTableLoadsOnceInTheSavedLanguage) {
    LocaleWorld world(Table());
    engine::LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Contains("LocalizationManager:: FirstKey_probe"));
    EXPECT_TRUE(log.Contains("LocalizationManager:: LastKey localeTable[2]_ttlDay"));
    EXPECT_EQ(LocalizationManager::localization->size(), 3u);
    EXPECT_EQ(LocalizationManager::selectedLanguage, PlayerProfile::setLocale());

    // A second manager in a later scene neither stays nor loads again.
    engine::SceneManager::Register("Next", 1, [](engine::Scene&) {
        engine::Instantiate(content::LocalizationManagerTemplate());
    });
    log.Clear();
    engine::SceneManager::LoadScene("Next");
    world.runtime().RunFrames(5);
    EXPECT_EQ(log.Count("FirstKey"), 0);
    EXPECT_EQ(engine::FindObjectsOfType<LocalizationManager>().size(), 1u);
}

// A finished load is not the same as a filled table: without an IOJsonLocale the optional is set
// but holds no records, and with no first record there is no FirstKey line.
TEST(Localization, WithoutALocaleStoreTheTableStaysEmpty) {
    LocaleWorld world(Table());
    engine::LogCapture log;
    engine::SceneManager::Register("Bare", 0, [](engine::Scene&) {
        AddProfileObjects();
        engine::Instantiate(content::LocalizationManagerTemplate());
    });
    world.runtime().LoadSceneNow("Bare");
    world.runtime().RunFrames(5);
    ASSERT_TRUE(LocalizationManager::localization.has_value());
    EXPECT_TRUE(LocalizationManager::localization->empty());
    EXPECT_FALSE(log.Contains("FirstKey"));
}

TEST(Localization, ChoosingALanguageSavesItAndTellsTheTexts) {
    LocaleWorld world(Table());
    world.Start();
    int changes = 0;
    LocalizationManager::OnLanguageChange.Add([&] { ++changes; });
    LocalizationManager::Instance->ButSetLanguage(8);
    EXPECT_EQ(LocalizationManager::selectedLanguage, 8);
    EXPECT_EQ(PlayerProfile::setLocale(), 8);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::Mixer::history().at(0).clip, "click");

    // Pressing the language already chosen still clicks, hence two sounds, but sends no second
    // change event.
    LocalizationManager::Instance->ButSetLanguage(8);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::Mixer::history().size(), 2u);
}

TEST(Localization, EveryThirtiethPressOfEnglishSwitchesToRussian) {
    LocaleWorld world(Table());
    world.Start();
    // With 5 saved, the first of the 29 presses is a change and the other 28 find English already
    // chosen, so the handler runs once.
    PlayerProfile::setLocale(5);
    int changes = 0;
    LocalizationManager::OnLanguageChange.Add([&] { ++changes; });
    for (int press = 1; press <= 29; ++press) LocalizationManager::Instance->ButSetLanguage(0);
    EXPECT_EQ(PlayerProfile::setLocale(), 0);
    EXPECT_EQ(changes, 1);
    PlayerProfile::showRussianLanguageButton = false;

    LocalizationManager::Instance->ButSetLanguage(3);  // other buttons leave the count alone
    LocalizationManager::Instance->ButSetLanguage(0);
    EXPECT_EQ(changes, 4);  // to Indonesian, back to English, then the gesture
    EXPECT_EQ(PlayerProfile::setLocale(), 1);
    EXPECT_EQ(LocalizationManager::selectedLanguage, 1);
    EXPECT_TRUE(PlayerProfile::showRussianLanguageButton);
    EXPECT_EQ(PlayerProfile::checkClickEngButton, 0);
}

// The language part decides, not the country: en_PH gives 0 and fil_PH gives 2. German, Chinese
// and Japanese have texts of their own, yet a new game on such a system starts at 0.
TEST(SystemLanguage, ANewGameStartsInTheSystemsLanguageWhenItIsOneOfFive) {
    struct Case {
        const char* locale;
        int language;
    } cases[] = {
        {"en_US.UTF-8", 0}, {"en_PH.UTF-8", 0},  {"ru_RU.UTF-8", 1},
        {"id_ID", 3},       {"pt_BR.UTF-8", 4},  {"fr_CA", 5},
        {"kk_KZ.UTF-8", 6}, {"fil_PH.UTF-8", 2}, {"tl_PH", 2},
        {"de_DE.UTF-8", 0}, {"zh_CN.UTF-8", 0},  {"ja_JP", 0},
        {"C", 0},           {"POSIX", 0},        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromSystem(c.locale), c.language) << c.locale;
    }
}

TEST(SystemLanguage, TheNewGameRecordTakesItFromTheEnvironment) {
    // Set before the world is built, so that it is in place when the new record is made, and
    // removed after Start so that later tests in this process do not see it.
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    LocaleWorld world(Table());
    world.Start();
    unsetenv("LC_ALL");
    EXPECT_EQ(PlayerProfile::setLocale(), 4);
    EXPECT_EQ(LocalizationManager::selectedLanguage, 4);
}

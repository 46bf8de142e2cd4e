/*
 * Checks the components that put a translated text on a label, a styled label or a drop-down list.
 * The fixture loads the table first; a test then creates its objects, runs one frame so that the
 * components start and fill their labels, and may switch the language to see the labels follow.
 * The first texts are expected in English, so the new record, which takes its language from the
 * environment, has to start at language 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/locale/localization_manager.h"
#include "core/locale/localized_drop_down.h"
#include "core/locale/localized_rich_text.h"
#include "core/locale/localized_text.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "locale_world.h"

using namespace lastwall;
using lastwall::testing::Entry;
using lastwall::testing::LocaleWorld;
using lastwall::testing::TableOf;

namespace {

LocaleData Table() {
    // The carets and braces are test data: _caret has one caret in English and two in Russian, and
    // _ttlChapter repeats {0} beside braces that must survive.
    return TableOf({
        Entry("_title", "Title", "Заголовок"),
        Entry("_caret", "^Hello", "^^Привет"),
        Entry("_ttlDay", "Day {0}", "День {0}"),
        Entry("_ttlDayBattle", "Battle {0}", "Бой {0}"),
        Entry("_ttlBonusLevel", "Bonus {0}", "Бонус {0}"),
        Entry("_ttlMiniMission", "Mini {0}", "Мини {0}"),
        Entry("_ttlChapter", "{x} Chapter {0} of {0} {1}", "Глава {0}"),
        Entry("_plain", "Keeps {0}", "Оставляет {0}"),
    });
}

template <class Label, class Localized>
Localized* AddLocalized(const std::string& name, const std::string& key,
                        const std::string& typed = "") {
    engine::GameObject* object = engine::CreateObject(name);
    // The label goes on the object before the localized component, which works on the label beside
    // it. The key is set after both, so a caller must run a frame before it reads the translated
    // text.
    object->AddComponent<Label>()->SetText(typed);
    auto* localized = object->AddComponent<Localized>();
    localized->key = key;
    return localized;
}

LocalizedText* AddText(const std::string& key, const std::string& typed = "") {
    return AddLocalized<engine::Text, LocalizedText>("Text" + key, key, typed);
}

class LocalizedTexts : public ::testing::Test {
protected:
    void SetUp() override { world_.Start(); }
    LocaleWorld world_{Table()};
};

}  // namespace

TEST_F(LocalizedTexts, OneLeadingCaretIsDropped) {
    LocalizedText* english = AddText("_caret");
    world_.runtime().Step();
    EXPECT_EQ(english->text()->text(), "Hello");

    // Russian has two carets, so dropping one leaves "^Привет"; a loop that stripped them all
    // would fail here.
    LocalizationManager::Instance->ButSetLanguage(1);
    EXPECT_EQ(english->text()->text(), "^Привет");
}

TEST_F(LocalizedTexts, PlaceholderKeysShowTheirLevelNumbers) {
    // The progress values must be set before the frame that starts the texts, since the numbers
    // are filled in then. Day shows the passed level plus one, 7 + 1 = 8, while Battle shows
    // levelPlaying as it is, 5. Replacement depends on the key, so _plain keeps its {0}.
    PlayerProfile::LevelPass(7);
    PlayerProfile::levelPlaying = 5;
    PlayerProfile::levelRoomPlaying = 2;
    PlayerProfile::chapterPlaying = 3;
    struct Case {
        const char* key;
        const char* shown;
    } cases[] = {
        {"_ttlDay", "Day 8"},
        {"_ttlDayBattle", "Battle 5"},
        {"_ttlBonusLevel", "Bonus 3"},
        {"_ttlMiniMission", "Mini 3"},
        // Only the token is replaced: other braces stay and nothing fails.
        {"_ttlChapter", "{x} Chapter 3 of 3 {1}"},
        {"_plain", "Keeps {0}"},
    };
    std::vector<LocalizedText*> texts;
    for (const Case& c : cases) texts.push_back(AddText(c.key));
    world_.runtime().Step();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i]->text()->text(), cases[i].shown) << cases[i].key;
    }
}

TEST_F(LocalizedTexts, ALanguageChangeUpdatesEveryLiveTextDisabledOnesToo) {
    LocalizedText* shown = AddText("_title");
    LocalizedText* hidden = AddText("_ttlDay");
    auto* rich = AddLocalized<engine::StyledText, LocalizedRichText>("Rich", "_caret");
    LocalizedText* destroyed = AddText("_title");
    engine::GameObject* list = engine::CreateObject("List");
    auto* dropdown = list->AddComponent<engine::Dropdown>();
    auto* options = list->AddComponent<LocalizedDropDown>();
    options->dropdown = dropdown;
    options->keys = {"_title", "_caret"};
    world_.runtime().Step();
    EXPECT_EQ(rich->text2()->text(), "^Hello");  // styled text shows its text unchanged
    hidden->gameObject()->SetActive(false);
    // The frame after this lets the destruction finish before the language changes. A handler left
    // behind by this text would otherwise be called for an object that is gone.
    engine::Destroy(destroyed->gameObject());
    world_.runtime().Step();

    LocalizationManager::Instance->ButSetLanguage(1);

    EXPECT_EQ(shown->text()->text(), "Заголовок");
    // A disabled text stays subscribed, so it is already up to date before it is enabled again. No
    // level is passed in a new game, so the day is 0 + 1.
    EXPECT_EQ(hidden->text()->text(), "День 1");
    EXPECT_EQ(rich->text2()->text(), "^^Привет");
    ASSERT_EQ(dropdown->options.size(), 2u);
    EXPECT_EQ(dropdown->options[0].text, "Заголовок");
    EXPECT_EQ(dropdown->options[1].text, "^^Привет");
}

// With an empty key the text typed into the label is taken as the key, and then replaced by its
// translation.
TEST_F(LocalizedTexts, ALabelTypedWithAKeyLocalisesItself) {
    LocalizedText* typed = AddText("", "_title");
    world_.runtime().Step();
    EXPECT_EQ(typed->key, "_title");
    EXPECT_EQ(typed->text()->text(), "Title");
}

TEST_F(LocalizedTexts, AKeySetFromCodeShowsAtTheNextEnable) {
    LocalizedText* toast = AddText("_title");
    world_.runtime().Step();
    toast->gameObject()->SetActive(false);
    toast->key = "_caret";
    // No frame runs between this call and the check, so enabling the object has to refresh the
    // label by itself.
    toast->gameObject()->SetActive(true);
    EXPECT_EQ(toast->text()->text(), "Hello");
}

TEST_F(LocalizedTexts, WithoutALabelNothingHappensAndNothingSubscribes) {
    // Counted after the world has started, so handlers added by other objects do not matter.
    const size_t before = LocalizationManager::OnLanguageChange.HandlerCount();
    auto* bare = engine::CreateObject("Bare")->AddComponent<LocalizedText>();
    bare->key = "_title";
    world_.runtime().Step();
    EXPECT_TRUE(bare->isStarted);
    EXPECT_EQ(LocalizationManager::OnLanguageChange.HandlerCount(), before);
}

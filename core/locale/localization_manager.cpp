/*
 * Loads the table of texts once into static storage and answers lookups from it. Start launches
 * the load. GetTranslate can be called before that finishes and then returns the key itself.
 * ButSetLanguage stores a new choice in both selectedLanguage and the profile, then raises
 * OnLanguageChange so that listeners look their texts up again.
 */
#include "core/locale/localization_manager.h"

#include "core/audio/sound_manager.h"
#include "core/locale/system_language.h"
#include "core/profile/player_profile.h"
#include "core/tables/io_json_stores.h"
#include "core/tables/locale_data.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"

namespace lastwall {

namespace {

// The record declares its languages in another order than LOCALE_LIST; Arabic has no field.
std::vector<std::string> TextsInLanguageOrder(const LocaleData::LocaleInfo& entry) {
    // The position in this list is the language index used everywhere: ru is at 1 and fr at 5,
    // matching LanguageFromSystem. Moving an entry would show the wrong language without any
    // error.
    return {entry.en_us, entry.ru, entry.fil, entry.indonesian, entry.pt_brazil, entry.fr,
            entry.qaz,   entry.zh, entry.de,  entry.es,         entry.ja,        entry.ko,
            entry.it,    entry.tr, entry.pl,  entry.nl};
}

// The hidden gesture: this many presses of the English button switch the game to Russian.
constexpr int kEnglishPressesToRussian = 30;

}  // namespace

void LocalizationManager::Awake() {
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
    // A new game starts in the system's language; the profile asks when it makes its record.
    PlayerProfile::newGameLocale = [] {
        return LanguageFromSystem(engine::Application::systemLocale());
    };
}

void LocalizationManager::Start() {
    // The table is static, so a component created after the load finds it filled and does not read
    // it again.
    if (!localization) StartCoroutine(LoadLocalization());
}

engine::Routine LocalizationManager::LoadLocalization() {
    co_await engine::NextPhysicsStep{};
    selectedLanguage = PlayerProfile::setLocale();
    // An empty table is put in place before the checks below. If the data is absent, lookups
    // return their keys and a later Start does not try again.
    localization.emplace();
    if (!IOJsonLocale::Instance) co_return;
    const std::optional<LocaleData> data = IOJsonLocale::Instance->GetDataForNum<LocaleData>(0, "");
    // The front(), back() and size() - 1 used below need at least one row.
    if (!data || data->localeTable.empty()) co_return;
    const auto& table = data->localeTable;
    engine::Log::Debug("LocalizationManager:: FirstKey", table.front().key_name);
    for (const auto& entry : table) {
        if (!localization->emplace(entry.key_name, TextsInLanguageOrder(entry)).second) {
            engine::Log::Error("LocalizationManager:: the key ", entry.key_name,
                               " is in the table twice; its first texts are kept");
        }
    }
    engine::Log::Debug("LocalizationManager:: LastKey localeTable[", table.size() - 1, "]",
                       table.back().key_name);
}

std::string LocalizationManager::GetTranslate(const std::string& key, int languageId) {
    // From here on -1 has been replaced, so a negative id that remains fails the range check and
    // ends in the key.
    if (languageId == -1) languageId = selectedLanguage;
    if (localization) {
        const auto found = localization->find(key);
        if (found != localization->end()) {
            const auto& texts = found->second;
            if (languageId >= 0 && static_cast<size_t>(languageId) < texts.size()) {
                return texts[static_cast<size_t>(languageId)];
            }
            engine::Log::Error(
                "НЕ настроена локаль, найти тег ADD_HERE_NEW_ID_LOCALE и добавить туда новые "
                "локали");
        }
    }
    engine::Log::Error("LocaleManager: the key dont have value = ", key);
    return key;
}

void LocalizationManager::ButSetLanguage(int id) {
    SoundManager::Click();
    // Both copies of the language are set before the event, because the handlers translate with -1
    // and so read selectedLanguage. Pressing the current language again raises nothing.
    if (id != PlayerProfile::setLocale()) {
        selectedLanguage = id;
        PlayerProfile::setLocale(id);
        OnLanguageChange.Raise();
    }
    if (id != 0) return;
    // The counter holds the earlier presses, so the 30th press finds 29 here. Presses of other
    // languages returned above and leave the count as it is.
    if (PlayerProfile::checkClickEngButton == kEnglishPressesToRussian - 1) {
        PlayerProfile::checkClickEngButton = 0;
        PlayerProfile::showRussianLanguageButton = true;
        selectedLanguage = 1;
        PlayerProfile::setLocale(1);
        OnLanguageChange.Raise();
    } else {
        ++PlayerProfile::checkClickEngButton;
    }
}

}  // namespace lastwall

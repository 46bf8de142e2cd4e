#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/localization_manager.h"
#include "core/audio/sound_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/profile_test_support.h"
#include "core/tables/io_json_stores.h"
#include "core/tables/locale_data.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/event_system.h"

namespace lastwall::testing {

// A table entry whose every text names the record field it comes from ("ru", "tr"...), so a
// lookup shows which field landed at which language.
inline LocaleData::LocaleInfo FieldNamedEntry(const std::string& key) {
    return {key,  "en_us", "ru", "fil", "indonesian", "pt_brazil", "fr", "qaz", "es",
            "de", "it",    "pl", "zh",  "ja",         "ko",        "nl", "tr"};
}

// An entry with an English and a Russian text; the other languages repeat the English one.
inline LocaleData::LocaleInfo Entry(const std::string& key, const std::string& en,
                                    const std::string& ru) {
    return {key, en, ru, en, en, en, en, en, en, en, en, en, en, en, en, en, en};
}

inline LocaleData TableOf(std::vector<LocaleData::LocaleInfo> entries) {
    LocaleData table;
    table.localeTable = std::move(entries);
    return table;
}

// A headless run over a fresh data folder and a resource folder holding the given localisation
// table, with scripted input and an event system for the UI.
class LocaleWorld {
public:
    explicit LocaleWorld(const LocaleData& table, engine::InputTimeline timeline = {}) {
        ResetProfileStatics();
        // The table loads once per run: a world is a run of its own.
        LocalizationManager::localization.reset();
        LocalizationManager::OnLanguageChange.Clear();
        LocalizationManager::selectedLanguage = 0;
        WriteFixtureTables(resources_.path());
        WriteTableRecord(resources_.path(), "Locale/loc0", table);
        runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
            .dataDir = data_.str(), .resourceDir = resources_.str(), .seed = 7});
        runtime_->SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>(std::move(timeline)));
    }
    ~LocaleWorld() { ResetProfileStatics(); }

    engine::Runtime& runtime() { return *runtime_; }
    const std::filesystem::path& resources() const { return resources_.path(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }

    // Loads the first scene: the profile with its stores, the locale store, the localisation
    // manager, a sound manager whose click and letter sounds are silent clips "click" and
    // "letter", and whatever `more` adds. Returns once the table has been loaded.
    void Start(std::function<void()> more = {}) {
        engine::SceneManager::Register("Start", 0, [this, more](engine::Scene&) {
            AddProfileObjects();
            engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
            engine::CreateObject("IOJsonLocale")->AddComponent<IOJsonLocale>();
            engine::Instantiate(content::LocalizationManagerTemplate());
            engine::Instantiate(sound_);
            if (more) more();
        });
        runtime_->LoadSceneNow("Start");
        runtime_->RunUntil([] { return LocalizationManager::localization.has_value(); }, 1);
        engine::Mixer::ClearHistory();
    }

private:
    TempDir data_;
    TempDir resources_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Template sound_{"SoundManager", [](engine::GameObject& root) {
                                auto* manager = root.AddComponent<SoundManager>();
                                manager->soundClick = engine::AudioClip::Silent("click", 0.1f);
                                manager->letterWriteSound =
                                    engine::AudioClip::Silent("letter", 0.05f);
                            }};
};

}  // namespace lastwall::testing

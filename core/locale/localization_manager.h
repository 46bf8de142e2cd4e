#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace lastwall {

// Holds the localisation table and the language shown, and tells the texts on screen when the
// language changes. Lives on an object that survives scene loads; the first one created wins.
class LocalizationManager : public engine::Component {
public:
    using LanguageChangeHandler = std::function<void()>;
    // Each key's texts, one per language in LOCALE_LIST order.
    using Table = std::unordered_map<std::string, std::vector<std::string>>;

    static inline engine::Handle<LocalizationManager> Instance;
    // The LOCALE_LIST index of lookups that name no language.
    static inline int selectedLanguage = 0;
    // Raised after the language changed.
    static inline engine::Event<> OnLanguageChange;
    // None until the table has been loaded (once per run).
    static inline std::optional<Table> localization;

    // The key's text in the language (-1: the selected one), or the key itself when the table
    // has no text for it.
    static std::string GetTranslate(const std::string& key, int languageId = -1);

    // Click handler of the language buttons; id is the button's LOCALE_LIST index.
    void ButSetLanguage(int id);
    engine::Routine LoadLocalization();

    void Awake() override;
    void Start() override;
};

}  // namespace lastwall

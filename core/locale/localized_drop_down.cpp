/*
 * Translates the keys in order, so option i shows the text of keys[i]. Start builds the options
 * and subscribes; OnDestroy must unsubscribe, because the handler captures this.
 */
#include "core/locale/localized_drop_down.h"

#include "core/locale/localization_manager.h"
#include "engine/core/game_object.h"

namespace lastwall {

void LocalizedDropDown::Init() {
    dropdown = GetComponent<engine::Dropdown>();
    keys.clear();
}

void LocalizedDropDown::Localize(std::optional<std::vector<std::string>> newKeys) {
    // Init empties the key list, so it has to run before the new keys are stored.
    if (!dropdown) Init();
    if (!dropdown) return;
    if (newKeys) keys = std::move(*newKeys);
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys) texts.push_back(LocalizationManager::GetTranslate(key, -1));
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->RefreshShownValue();
}

void LocalizedDropDown::Start() {
    Localize();
    LocalizationManager::OnLanguageChange.Add([this] { Localize(); }, this);
}

void LocalizedDropDown::OnDestroy() {
    LocalizationManager::OnLanguageChange.RemoveOwner(this);
}

}  // namespace lastwall

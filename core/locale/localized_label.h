#pragma once

#include <optional>
#include <string>

#include "core/locale/localization_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

// What the localised label components share: the key, finding the label, localising on the first
// frame and at later enables, and following language changes until destroyed (also while
// disabled). `Label` is the text component on the same object.
template <class Label>
class LocalizedLabel : public engine::Component {
public:
    // The localisation key; other components set it before they activate the object.
    std::string key;
    // Look the label up again on every later enable.
    bool canUpdate_GetNewKeyFromKey_EveryEnable = false;
    // The first frame has run.
    bool isStarted = false;

    // Shows the text of `newKey`, or of the current key when none is given.
    virtual void Localize(std::optional<std::string> newKey = std::nullopt) = 0;

    // Takes the label on this object; a label typed in with a key as its text and no key set
    // localises itself.
    void Init() {
        label_ = GetComponent<Label>();
        if (label_ && !label_->text().empty() && key.empty()) key = label_->text();
    }

    void Start() override {
        Localize();
        if (label_) LocalizationManager::OnLanguageChange.Add([this] { Localize(); }, this);
        isStarted = true;
    }

    void OnEnable() override {
        engine::Log::Debug("Localize key0=", key, EnableLogDetail());
        if (!isStarted) return;
        if (canUpdate_GetNewKeyFromKey_EveryEnable) Init();
        Localize();
    }

    void OnDestroy() override { LocalizationManager::OnLanguageChange.RemoveOwner(this); }

protected:
    // Finds the label when there is none yet and takes a given key; false without a label.
    bool Prepare(std::optional<std::string>& newKey) {
        if (!label_) Init();
        if (!label_) return false;
        if (newKey) key = std::move(*newKey);
        return true;
    }
    virtual std::string EnableLogDetail() const { return {}; }

    Label* label_ = nullptr;
};

}  // namespace lastwall

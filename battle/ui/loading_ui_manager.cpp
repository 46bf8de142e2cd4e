/*
 * Picks the loading picture each time the panel is enabled, from the profile's loading type at
 * that moment, so the type has to be set before the panel is shown.
 */
#include "battle/ui/loading_ui_manager.h"

#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {
void SetActive(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

void LoadingUIManager::OnEnable() {
    const LOADING_UI_TYPE type = PlayerProfile::setLoadingUiType;
    engine::Log::Debug("LoadingUIManager:: type=", platform::EnumName(type));
    // Everything is hidden first, so a change of type cannot leave both pictures up, and a type
    // other than room or defence shows none.
    SetActive(loadingUiByType, false);
    SetActive(defencePanel, false);
    SetActive(roomPanel, false);
    if (type == LOADING_UI_TYPE::room) {
        SetActive(roomPanel, true);
        SetActive(loadingUiByType, true);
    } else if (type == LOADING_UI_TYPE::defence) {
        SetActive(defencePanel, true);
        SetActive(loadingUiByType, true);
    }
}

void LoadingUIManager::Start() {
    engine::Log::Debug("LoadingUIManager:: Start");
}

}  // namespace lastwall

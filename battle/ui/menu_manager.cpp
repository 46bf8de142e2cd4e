#include "battle/ui/menu_manager.h"

#include "engine/core/log.h"

namespace lastwall {

void MenuManager::PauseCountdownPreGameOver() {
    StopCoroutine(preGameOverCountdown);
    preGameOverCountdown = {};
    if (countdownText) countdownText->SetActive(false);
}

void MenuManager::ClosePreGameOver() {
    engine::Log::Debug("MenuManager::ClosePreGameOver");
    PauseCountdownPreGameOver();
    if (preGameOverWindow) preGameOverWindow->SetActive(false);
}

}  // namespace lastwall

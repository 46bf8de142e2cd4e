/*
 * Connects the three buttons to opening and closing the help window, each by way of a member call;
 * a button or window that is not set is skipped.
 */
#include "rooms/board/help_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace lastwall {

void HelpPanel::Start() {
    auto bind = [this](const engine::Handle<engine::Button>& button, void (HelpPanel::*call)()) {
        if (!button) return;
        // Old listeners go first, so a click makes one call even if Start runs again.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, call] { (this->*call)(); });
    };
    bind(btnOpenHelp, &HelpPanel::OpenHelpWin);
    bind(btnCloseHelp, &HelpPanel::CloseHelpWin);
    bind(btnCloseHelp2, &HelpPanel::CloseHelpWin);
}

void HelpPanel::OpenHelpWin() {
    engine::Log::Debug("HelpPanel::OpenHelpWin");
    if (HelpWin) HelpWin->SetActive(true);
}

void HelpPanel::CloseHelpWin() {
    engine::Log::Debug("HelpPanel::CloseHelpWin");
    if (HelpWin) HelpWin->SetActive(false);
}

}  // namespace lastwall

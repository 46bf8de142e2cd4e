/*
 * Ends the run in two stages: LevelOver only records the first report, and Update quits on a later
 * check, once neither save flag is set, so a pending save can finish. Install must run before the
 * report, since an earlier one is dropped.
 */
#include "core/shell/quit_after_level.h"

#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

void QuitAfterLevel::Install() {
    engine::GameObject* object = engine::CreateObject("QuitAfterLevel");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<QuitAfterLevel>();
    installed_ = true;
}

void QuitAfterLevel::LevelOver(const std::string& how) {
    if (!installed_ || !over_.empty()) return;
    over_ = how;
    engine::Log::Debug("QuitAfterLevel:: the level is over: ", how);
}

void QuitAfterLevel::Update() {
    if (over_.empty() || quit_) return;
    if (PlayerProfile::saveCoroutine || PlayerProfile::isSaveInProgress) return;
    engine::Log::Debug("QuitAfterLevel:: no save is pending; the run ends");
    quit_ = true;
    engine::Application::Quit();
}

}  // namespace lastwall

#include "core/profile/player_profile.h"
#include "core/profile/plr_prof_save_manager.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"

namespace lastwall {

// Saves are grouped: the first request starts a routine that waits profileSaveDelay seconds and
// writes the live record once, so a burst of changes gives one write. The waits run in real
// time, so a save requested while the game is paused is still written. A request still waiting
// when the game ends is written then.

namespace {
// The real-time clock adds up frame times, so a wait of two seconds can end a hair before two
// seconds have been added up; the delay counts as over within this margin, as the wait does.
constexpr double kClockMargin = 1e-6;
}  // namespace

void PlayerProfile::LoadJson() {
    gameData = std::make_unique<PlrProfData>(PlrProfSaveManager::LoadJsonData(PlrProfData()));
}

void PlayerProfile::SaveJson() {
    if (saveCoroutine || LevelPass() <= 0) return;
    if (!Instance) {
        engine::Log::Error("PlayerProfile::SaveJson:: no profile object to run the save on");
        return;
    }
    isSaveRequested = true;
    Instance->StartCoroutine(Instance->SaveJsonCoroutine());
}

void PlayerProfile::SaveResult() {
    SaveJson();
}

engine::Routine PlayerProfile::SaveJsonCoroutine() {
    engine::Log::Debug("PlayerProfile::SaveJsonCoroutine:: isDelayedSaving=", isDelayedSaving);
    while (isDelayedSaving) co_await engine::NextFrame{};
    engine::Prefs::SetInt(maxEnergyKey, MaxEnergy);
    saveCoroutine = true;
    isSaveInProgress = true;
    co_await engine::WaitForSecondsRealtime{profileSaveDelay};
    // Another routine has written in the meantime.
    if (!isSaveInProgress) co_return;
    if (profileLastSaveTime + profileSaveDelay > engine::Time::realtimeAsDouble() + kClockMargin) {
        co_await engine::WaitForSecondsRealtime{profileSaveDelay};
        if (!isSaveInProgress) co_return;
        engine::Log::Debug("PlayerProfile::SaveJsonCoroutine:: isDelayedSaving=", isDelayedSaving);
    }
    // A lesson that took the hold during the wait keeps the file as it was before the lesson, so
    // that a game ended inside the lesson brings it back whole.
    while (isDelayedSaving) co_await engine::NextFrame{};
    if (isSaveInProgress) SaveJsonMain();
}

void PlayerProfile::SavePendingNow() {
    if (!isSaveRequested || isDelayedSaving) return;
    engine::Prefs::SetInt(maxEnergyKey, MaxEnergy);
    SaveJsonMain();
}

void PlayerProfile::OnApplicationQuit() {
    if (Instance.get() != this || !isSaveRequested) return;
    if (isDelayedSaving) {
        engine::Log::Debug(
            "PlayerProfile:: the game ends inside a lesson; the lesson's changes are not "
            "saved, so it comes back whole at the next start");
        return;
    }
    engine::Log::Debug("PlayerProfile:: the game ends; the waiting save is written now");
    SavePendingNow();
}

void PlayerProfile::SaveJsonMain() {
    engine::Log::Debug("PlayerProfile:: SaveJsonMain called");
    if (PlrProfSaveManager::SaveJsonData(GetSaveSnapshot())) {
        profileLastSaveTime = engine::Time::realtimeAsDouble();
    }
    // Cleared after a failed write too, so that later requests can still write.
    saveCoroutine = false;
    isSaveInProgress = false;
    isSaveRequested = false;
}

const PlrProfData& PlayerProfile::GetSaveSnapshot() {
    return *gameData;
}

void PlayerProfile::IsDelayedSaving(bool value) {
    engine::Log::Debug("PlayerProfile:: isDelayedSaving=", value);
    isDelayedSaving = value;
}

}  // namespace lastwall

/*
 * Looks for a newer version at start and prompts the player to update, while the rest of the game
 * goes on loading. CheckForUpdate races the store's answer against a deadline, and without a
 * usable answer CheckNewVersionManual compares with the remote settings instead. Both end in
 * ShowConfirmationDialog, which posts the prompt to the main thread and picks its form from the
 * versions at that moment. The positive button opens the store page, which is also where a failed
 * immediate update ends up. Shown prompts and opened update paths are reported to analytics.
 */
#include "services/device/app_update_manager_my.h"

#include "core/analytics/analytics_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/async.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "platform/services/alert_dialog.h"

namespace lastwall {

namespace {

constexpr double kStoreAnswerSeconds = 10;

void ReportUpdateWindow(const char* status) {
    AnalyticsManager::MyCustomEvent(A_C_E::qn14_showUpdateWindow,
                                    {{A_C_P::qn_upgradeWindowStatus, status}},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

// The prompt's yes and update buttons: the store page. The immediate update is not started.
platform::AlertButton PositiveButtonClickListener(const std::string& label) {
    // Logged while the prompt is being built; the "started22" line inside the callback is the one
    // that marks a press.
    engine::Log::Debug("AppUpdate::Update started11.");
    return {label, [] {
                engine::Log::Debug("AppUpdate::Update started22.");
                AppUpdateManagerMy::Button_OpenStoreLink();
            }};
}

platform::AlertButton NegativeButtonClickListener(const std::string& label) {
    engine::Log::Debug("AppUpdate::NegativeButtonClickListener11");
    return {label, [] { engine::Log::Debug("AppUpdate::NegativeButtonClickListener22"); }};
}

}  // namespace

void AppUpdateManagerMy::Start() {
    engine::Log::Debug("AppUpdate::Start");
    engine::Log::Debug("AppUpdate::STARTED");
    // Must be set before the coroutine starts, because CheckForUpdate calls through this pointer
    // without a null test.
    _appUpdateManager = &platform::AppUpdateService::Current();
    StartCoroutine(CheckForUpdate());
    // Raised without waiting for the check, so a slow store does not hold up the handlers that
    // load the game.
    CanLoadNext();
}

void AppUpdateManagerMy::CanLoadNext() {
    engine::Log::Debug("AppUpdate::CanLoadNext");
    if (OnCanLoadGameNext.HasHandlers()) OnCanLoadGameNext.Raise();
}

engine::Routine AppUpdateManagerMy::CheckForUpdate() {
    engine::Log::Debug("AppUpdate::Start CheckForUpdate");
    const engine::Async<engine::Done> deadline = engine::Delay(kStoreAnswerSeconds);
    const engine::Async<platform::AppUpdateInfo> request = _appUpdateManager->RequestUpdateInfo();
    // A failed request does not end the wait: only an answer or the deadline does.
    const engine::WaitUntil answered{[request, deadline] {
        return (request.IsDone() && !request.IsFailed()) || deadline.IsDone();
    }};
    co_await answered;
    // Tests the request and not the deadline, so an answer that arrives together with the deadline
    // still counts. A request that fails after 2 s gets here only at 10 s, like a silent store.
    if (!request.IsDone() || request.IsFailed()) {
        engine::Log::Debug("AppUpdate::Запрос на обновление превысил таймаут.");
        StartCoroutine(CheckNewVersionManual());
    } else {
        engine::Log::Debug("AppUpdate::Получена информация об обновлении.");
        _appUpdateInfo = request.Result();
        if (_appUpdateInfo->availability == platform::UpdateAvailability::UpdateAvailable) {
            ShowConfirmationDialog(0);
            engine::Log::Debug("AppUpdate::UpdateAvailable");
            co_return;
        }
        engine::Log::Debug("AppUpdate::No Update Avaiable");
    }
    engine::Log::Debug("AppUpdate::CheckForUpdate END");
}

// Waits a frame at a time, with no limit, until the remote settings name a version. While that
// stays empty no prompt comes from here, and an installed version that is equal or newer ends the
// check quietly.
engine::Routine AppUpdateManagerMy::CheckNewVersionManual() {
    engine::Log::Debug("AppUpdate::0CheckNewVersionManual PlayerProfile.newVersionToUpdate =",
                       PlrRemoteSettings::newVersionToUpdate);
    while (PlrRemoteSettings::newVersionToUpdate.empty()) co_await engine::NextFrame{};
    const int comparison = PlayerProfile::CompareVersions(PlayerProfile::currentVersion,
                                                          PlrRemoteSettings::newVersionToUpdate);
    engine::Log::Debug("AppUpdate::1currentVersion=", PlayerProfile::currentVersion,
                       " newVersionToUpdate=", PlrRemoteSettings::newVersionToUpdate);
    engine::Log::Debug("AppUpdate::1CompareVersions=", comparison);
    if (comparison < 0) ShowConfirmationDialog(0);
}

// The posted task captures the selector by value and no component pointer, so it depends neither
// on this call's stack nor on the component still existing when it runs.
void AppUpdateManagerMy::ShowConfirmationDialog(int16_t showUpdateWinForTest) {
    // The prompt is built from the settings of the moment it is shown, in a later frame.
    engine::MainThread::Post([showUpdateWinForTest] {
        const std::string& minimal = PlrRemoteSettings::minimalCurrentVersion;
        const int comparison =
            PlayerProfile::CompareVersions(PlayerProfile::currentVersion, minimal);
        engine::Log::Debug("AppUpdate::currentVersion=", PlayerProfile::currentVersion,
                           " minimalCurrentVersion=", minimal);
        engine::Log::Debug("AppUpdate::CompareVersions=", comparison);
        // The selector 0 above the minimum asks, like the optional prompt of the test button.
        const bool forced = comparison < 0 || showUpdateWinForTest == 1;
        platform::AlertDialogContent content;
        content.message =
            LocalizationManager::GetTranslate(forced ? "_updateAppNow" : "_updateAppConfirm") +
            "\n" + minimal + "\n" + LocalizationManager::GetTranslate("_updateAppSupportTxt");
        // The negative button is left unset in this case, so updating is the one answer offered.
        if (forced) {
            content.positive =
                PositiveButtonClickListener(LocalizationManager::GetTranslate("_btnUpdate"));
            engine::Log::Debug("AppUpdate::Need to Update right Now");
            ReportUpdateWindow("UpdateOnly");
        } else {
            content.positive =
                PositiveButtonClickListener(LocalizationManager::GetTranslate("_btnYes"));
            content.negative =
                NegativeButtonClickListener(LocalizationManager::GetTranslate("_btnNo"));
            engine::Log::Debug("AppUpdate::Can confirm update");
            ReportUpdateWindow("AskConfirm");
        }
        platform::AlertDialog::Show(std::move(content));
    });
}

void AppUpdateManagerMy::Button_ShowWinUpdateOnly() {
    ShowConfirmationDialog(1);
}

void AppUpdateManagerMy::Button_ShowWinUpdateConfirm() {
    ShowConfirmationDialog(2);
}

// Static, so the prompt's callback can call it without holding on to a component.
void AppUpdateManagerMy::Button_OpenStoreLink() {
    // A refused address opens nothing, and nothing is reported as the way to the update.
    if (engine::Application::OpenURL(PlrRemoteSettings::googlePlayLink))
        ReportUpdateWindow("GoToUpdateManual");
}

void AppUpdateManagerMy::onConfirm() {
    StartCoroutine(StartImmediateUpdate());
}

engine::Routine AppUpdateManagerMy::StartImmediateUpdate() {
    engine::Log::Debug("AppUpdate::StartImmediateUpdate.");
    // Without a stored store answer, as after a timeout, an empty AppUpdateInfo is passed. The
    // service is fetched again here, so this path does not depend on Start having set
    // _appUpdateManager.
    const engine::Async<platform::AppUpdateError> request =
        platform::AppUpdateService::Current().StartImmediateUpdate(
            _appUpdateInfo.value_or(platform::AppUpdateInfo{}));
    co_await request;
    // Result is read only once IsFailed has been ruled out; the log below keeps the same order.
    if (!request.IsFailed() && request.Result() == platform::AppUpdateError::NoError) {
        engine::Log::Debug("AppUpdate::Update started.");
        ReportUpdateWindow("GoToUpdateOneClick");
        co_return;
    }
    engine::Log::Debug(
        "AppUpdate::Update failed: ",
        request.IsFailed() ? request.Error() : std::string(platform::EnumName(request.Result())));
    // Every failure falls back to the store page, which reports itself as the manual way.
    Button_OpenStoreLink();
}

}  // namespace lastwall

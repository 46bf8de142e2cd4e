#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "platform/services/app_update_service.h"

namespace engine {
class Text;
}

namespace lastwall {

// On its first frame asks the app store whether a newer version is published and, when one is,
// shows the update prompt that sends the player to the store page. When the store gives no
// answer within 10 s the remote newVersionToUpdate decides instead. The prompt is forced (one
// button) below minimalCurrentVersion and optional (yes, no) otherwise; it is built and answered
// on the main thread.
class AppUpdateManagerMy : public engine::Component {
public:
    platform::AppUpdateService* _appUpdateManager = nullptr;
    std::optional<platform::AppUpdateInfo> _appUpdateInfo;
    // Set in the scene; this component does not write it.
    engine::Handle<engine::Text> inAppStatus;
    static inline engine::Event<> OnCanLoadGameNext;

    void Start() override;

    // UI handlers of the developer buttons.
    void Button_ShowWinUpdateOnly();
    void Button_ShowWinUpdateConfirm();
    // Reports "GoToUpdateManual" and opens the store page.
    static void Button_OpenStoreLink();

    // The immediate update through the store; no prompt button leads here.
    void onConfirm();

private:
    void CanLoadNext();
    engine::Routine CheckForUpdate();
    engine::Routine CheckNewVersionManual();
    engine::Routine StartImmediateUpdate();
    // 0: by the versions; 1: forced; any other: optional unless the version is below the minimum.
    void ShowConfirmationDialog(int16_t showUpdateWinForTest);
};

}  // namespace lastwall

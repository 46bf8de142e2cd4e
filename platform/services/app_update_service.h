#pragma once

#include <memory>
#include <optional>

#include "engine/core/async.h"
#include "platform/json/enum_names.h"
#include "platform/json/record.h"
#include "platform/services/stand_in_settings.h"

namespace platform {

// What the store knows of a newer version of the game.
enum class UpdateAvailability {
    Unknown,
    UpdateNotAvailable,
    UpdateAvailable,
    DeveloperTriggeredUpdateInProgress
};
LASTWALL_ENUM_NAMES(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable,
                    DeveloperTriggeredUpdateInProgress)

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
};

// How an immediate update request ended.
enum class AppUpdateError {
    NoError,
    ErrorUnknown,
    ErrorApiNotAvailable,
    ErrorInvalidRequest,
    ErrorInstallUnavailable,
    ErrorInstallNotAllowed,
    ErrorUpdateUnavailable,
    ErrorUserCanceled,
    ErrorInternal
};
LASTWALL_ENUM_NAMES(AppUpdateError, NoError, ErrorUnknown, ErrorApiNotAvailable,
                    ErrorInvalidRequest, ErrorInstallUnavailable, ErrorInstallNotAllowed,
                    ErrorUpdateUnavailable, ErrorUserCanceled, ErrorInternal)

// The app store's in-app update service. Answers come on the main thread in a later frame.
class AppUpdateService {
public:
    virtual ~AppUpdateService() = default;
    // Fails when the store cannot be asked.
    virtual engine::Async<AppUpdateInfo> RequestUpdateInfo() = 0;
    // An immediate update that does not allow asset-pack deletion; NoError when it completed.
    virtual engine::Async<AppUpdateError> StartImmediateUpdate(const AppUpdateInfo& info) = 0;

    static AppUpdateService& Current();
    static void Install(std::unique_ptr<AppUpdateService> service);
};

// The store stand-in's settings, section "store" of the services settings file:
//   {"update": "fail" | "hang" | "Unknown" | "UpdateNotAvailable" | "UpdateAvailable" |
//              "DeveloperTriggeredUpdateInProgress",
//    "immediate": "complete" | "<error name, e.g. ErrorInstallNotAllowed>"}
// The default is a failing update request: there is no store here.
struct StoreSettings {
    StandInMode update = StandInMode::fail;
    // The answer while `update` is ok.
    UpdateAvailability availability = UpdateAvailability::Unknown;
    AppUpdateError immediate = AppUpdateError::NoError;
    double latency = 0.2;

    static StoreSettings& Current();
};

// Reads the section into `settings`: every key is optional; an unknown key or a bad value logs
// an error and keeps that setting.
void ReadStoreSection(const Json& section, StoreSettings& settings);

// The store stand-in, answering by StoreSettings::Current().
class LocalAppUpdateService : public AppUpdateService {
public:
    engine::Async<AppUpdateInfo> RequestUpdateInfo() override;
    engine::Async<AppUpdateError> StartImmediateUpdate(const AppUpdateInfo& info) override;
};

}  // namespace platform

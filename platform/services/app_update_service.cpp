/*
 * Imitates an app store's update service from settings. ReadStoreSection turns the settings file's
 * store section into a StoreSettings, and LocalAppUpdateService answers each request after the set
 * latency from the shared StoreSettings::Current(). Slot holds the service in use and creates the
 * local one when it is empty.
 */
#include "platform/services/app_update_service.h"

#include "engine/core/log.h"
#include "platform/services/local_game_services.h"

namespace platform {

StoreSettings& StoreSettings::Current() {
    static StoreSettings settings;
    return settings;
}

void ReadStoreSection(const Json& section, StoreSettings& settings) {
    if (!section.is_object()) {
        engine::Log::Error("ServicesSettings:: store must be an object; keeping its defaults");
        return;
    }
    for (const auto& [key, value] : section.items()) {
        // A value that is not a string is turned into its JSON text so that the error can show it;
        // the is_string tests below still refuse it.
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        if (key == "update") {
            if (text == "fail" || text == "hang") {
                // The availability stays as it was, since it counts only while the mode is ok.
                settings.update = text == "fail" ? StandInMode::fail : StandInMode::hang;
            } else if (std::optional<UpdateAvailability> answer =
                           EnumFromName<UpdateAvailability>(text);
                       answer && value.is_string()) {
                // Naming an availability also switches the mode to ok; otherwise the default,
                // fail, would hide the answer.
                settings.update = StandInMode::ok;
                settings.availability = *answer;
            } else {
                engine::Log::Error("ServicesSettings:: store.update = ", text,
                                   " is neither \"fail\", \"hang\" nor an update availability");
            }
        } else if (key == "immediate") {
            // The file says "complete" for NoError. The name "NoError" itself is refused below, so
            // success has one spelling.
            const std::optional<AppUpdateError> error = text == "complete"
                                                            ? std::optional(AppUpdateError::NoError)
                                                            : EnumFromName<AppUpdateError>(text);
            if (error && value.is_string() && text != "NoError") {
                settings.immediate = *error;
            } else {
                engine::Log::Error("ServicesSettings:: store.immediate = ", text,
                                   " is neither \"complete\" nor an update error name");
            }
        } else {
            engine::Log::Error("ServicesSettings:: unknown key store.", key);
        }
    }
}

engine::Async<AppUpdateInfo> LocalAppUpdateService::RequestUpdateInfo() {
    // Copies the settings at the time of the request, so a change during the wait does not alter
    // an answer already under way.
    const StoreSettings settings = StoreSettings::Current();
    return StandInAnswer<AppUpdateInfo>(
        settings.latency, settings.update, "no app store on this device",
        [availability = settings.availability] { return AppUpdateInfo{availability}; });
}

engine::Async<AppUpdateError> LocalAppUpdateService::StartImmediateUpdate(const AppUpdateInfo&) {
    const StoreSettings settings = StoreSettings::Current();
    engine::AsyncSource<AppUpdateError> result;
    // The callback owns a copy of the source, so it can still resolve the answer after this
    // function has returned.
    engine::Delay(settings.latency).Then([result, error = settings.immediate] {
        result.Resolve(error);
    });
    return result.GetAsync();
}

namespace {
std::unique_ptr<AppUpdateService>& Slot() {
    static std::unique_ptr<AppUpdateService> service;
    // The check runs on every access, so after a null Install the next Current gets a fresh local
    // service.
    if (!service) service = std::make_unique<LocalAppUpdateService>();
    return service;
}
}  // namespace

AppUpdateService& AppUpdateService::Current() {
    return *Slot();
}
void AppUpdateService::Install(std::unique_ptr<AppUpdateService> service) {
    Slot() = std::move(service);
}

}  // namespace platform

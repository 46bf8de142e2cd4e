/*
 * Drives the fetch of the remote configuration from component start to success. Start subscribes
 * the completion handler, then starts a coroutine on a separate host object; that loop awaits the
 * connectivity probe, the service setup and the fetch in turn. The parts meet in one shared Fields
 * object: the loop only reads _isConfigFetched, and that flag turning true is what ends it.
 * Exceptions from started calls become optional strings, so one failed attempt leads to a pause
 * and another try instead of ending the coroutine.
 */
#include "services/remote/remote_settings_my.h"

#include "platform/net/network.h"

#include <exception>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/net/network.h"
#include "platform/services/stand_in_settings.h"

namespace lastwall {

namespace {

using engine::Async;
using engine::Done;

// The loop's probe gives up after this many seconds.
constexpr double kProbeTimeoutSeconds = 10;

// Hosts the fetch loop on an object that survives scene loads, and removes itself when the loop
// ends.
class RemoteSettingsLoop : public engine::Component {
public:
    engine::Routine Run(std::shared_ptr<RemoteSettingsMy::Fields> fields) {
        co_await RemoteSettingsMy::TryFetchConfigUntilSuccess(std::move(fields));
        // Also reached when the loop returns early, so the host object does not linger if the
        // configuration was already there.
        engine::Destroy(gameObject());
    }
};

// Runs one step of the loop; the message of an exception it raised, or nothing.
template <class Step>
std::optional<std::string> Catching(Step step) {
    // A catch handler cannot contain co_await, so the error leaves as text and the calling
    // coroutine does its waiting in ordinary code. An empty result means the step ran through.
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown exception");
    }
}

}  // namespace

void RemoteSettingsMy::Start() {
    // Subscribed before the loop starts, so no completion of its fetches can slip by. The lambda
    // holds its own reference to the fields, which therefore stay alive for a completion that
    // arrives after the component is gone.
    platform::RemoteConfigService::Current().fetchCompleted.Add(
        [fields = fields_](const platform::ConfigResponse& response) {
            OnRemoteConfigFetched(*fields, response);
        });
    engine::GameObject* host = engine::CreateObject("RemoteSettingsLoop");
    engine::DontDestroyOnLoad(host);
    auto* loop = host->AddComponent<RemoteSettingsLoop>();
    loop->StartCoroutine(loop->Run(fields_));
}

engine::Routine RemoteSettingsMy::CheckInternetConnection(std::shared_ptr<Fields> fields,
                                                          bool& online) {
    // Set first, so each early exit below reads as offline.
    online = false;
    // Switched online, every connectivity probe succeeds without a request.
    if (platform::Network::mode == platform::NetworkMode::online) {
        co_await engine::NextFrame{};
        online = true;
        co_return;
    }
    std::optional<Async<platform::HttpResult>> request;
    const std::optional<std::string> failure = Catching([&] {
        request = platform::GetAsync()(platform::RemoteConfigSettings::Current().probeUrl,
                                       kProbeTimeoutSeconds);
    });
    if (failure) {
        engine::Log::Error("RemoteSettings::Ошибка: ", *failure);
        ApplyDefaultRS(*fields);
        co_return;
    }
    co_await *request;
    // A probe that gets no answer means the game is offline, which it plays through.
    if (request->IsFailed() || !request->Result().ok) {
        engine::Log::Debug("RemoteSettings::Ошибка запроса: ",
                           request->IsFailed() ? request->Error() : request->Result().error);
        co_return;
    }
    engine::Log::Debug("RemoteSettings::Данные: ", request->Result().body);
    online = true;
}

engine::Routine RemoteSettingsMy::InitializeRemoteConfigAsync(std::optional<std::string>& failure) {
    // Both steps ask the service for its state first, so a retry resumes at the step that failed:
    // after a failed sign-in, the next attempt skips initialisation.
    if (!platform::GameServicesRuntime::Current().IsInitialized()) {
        std::optional<Async<Done>> init;
        failure =
            Catching([&] { init = platform::GameServicesRuntime::Current().InitializeAsync(); });
        if (failure) co_return;
        co_await *init;
        if (init->IsFailed()) {
            failure = init->Error();
            co_return;
        }
    }
    if (!platform::AuthenticationService::Current().IsSignedIn()) {
        std::optional<Async<Done>> signIn;
        failure = Catching(
            [&] { signIn = platform::AuthenticationService::Current().SignInAnonymouslyAsync(); });
        if (failure) co_return;
        co_await *signIn;
        if (signIn->IsFailed()) failure = signIn->Error();
    }
}

engine::Routine RemoteSettingsMy::TryFetchConfigUntilSuccess(std::shared_ptr<Fields> fields) {
    co_await engine::WaitForSecondsRealtime{1};
    // The reference stays valid across every wait because the coroutine's own parameter holds the
    // shared pointer.
    Fields& f = *fields;
    // Tested after the wait and set below with no suspension in between, so two loops started over
    // the same fields cannot both pass.
    if (f._isConfigFetched || f._isCheckingConnection) co_return;
    int attempt = 0;
    f._isCheckingConnection = true;
    // The fetch that has not completed yet; no second one starts while it is out.
    std::optional<Async<Done>> fetch;
    while (!f._isConfigFetched) {
        ++attempt;
        // The pause grows by five seconds per attempt without a cap: attempt 1 gives 1 * 5000 /
        // 1000 = 5, attempt 3 gives 15.
        const int pauseSeconds = attempt * 5000 / 1000;
        bool online = false;
        co_await CheckInternetConnection(fields, online);
        std::optional<std::string> failure;
        if (!online) {
            // If applying throws here, failure is set, so setup and fetch are skipped and the
            // common failure branch below does the logging and waiting.
            failure = Catching([&] { ApplyDefaultRS(f); });
            if (!failure) {
                engine::Log::Debug("RemoteSettings::Нет интернета. Повторная попытка через ",
                                   pauseSeconds, " сек...");
                co_await engine::WaitForSecondsRealtime{static_cast<float>(pauseSeconds)};
                continue;
            }
        }
        bool pause = false;
        if (!failure) co_await InitializeRemoteConfigAsync(failure);
        if (!failure) {
            failure = Catching([&] {
                if (!fetch || fetch->IsDone())
                    fetch = platform::RemoteConfigService::Current().FetchConfigsAsync(
                        platform::Json::object(), platform::Json::object());
            });
        }
        if (!failure) {
            // Whichever finishes first resumes the loop, and the state of fetch then tells which
            // it was. After a timeout the fetch stays out, and the next attempt waits on that same
            // one again.
            const Async<int> first = engine::WhenAny(*fetch, engine::Delay(f._fetchTimeout));
            co_await first;
            if (fetch->IsFailed()) {
                failure = fetch->Error();
            } else if (!fetch->IsDone() && !f._isConfigFetched) {
                engine::Log::Debug(
                    "RemoteSettings::Таймаут загрузки RemoteConfig прошел  — "
                    "применяем дефолтные настройки");
                failure = Catching([&] { ApplyDefaultRS(f); });
                pause = true;
            } else {
                // A completion that brought no configuration waits like a failure.
                pause = !f._isConfigFetched;
            }
        }
        if (failure) {
            // Guarded as well, since an exception escaping here would end the retries.
            if (const std::optional<std::string> again = Catching([&] { ApplyDefaultRS(f); }))
                engine::Log::Error("RemoteSettings:: applying the held configuration failed: ",
                                   *again);
            engine::Log::Error("RemoteSettings::Ошибка загрузки RemoteConfig: ", *failure,
                               ">>> Повторная попытка через ", pauseSeconds, " сек...");
            pause = true;
        }
        if (pause && !f._isConfigFetched)
            co_await engine::WaitForSecondsRealtime{static_cast<float>(pauseSeconds)};
    }
    f._isCheckingConnection = false;
}

}  // namespace lastwall

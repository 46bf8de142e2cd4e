/*
 * Holds one configuration and replaces it only when a fetch yields a usable JSON object. A fetch
 * first loads the cache, waits out the latency, reads a file or web address, and ends in Complete,
 * which updates the held values, writes the cache and raises fetchCompleted. The task resolves
 * after that. The service and its pending fetches share one State object, through which a late
 * fetch can tell that the service is gone.
 */
#include "platform/services/local_remote_config_service.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/services/data_files.h"
#include "platform/services/stand_in_settings.h"

namespace platform {

namespace fs = std::filesystem;

struct LocalRemoteConfigService::State {
    // Cleared by the destructor; Complete tests it before touching anything else.
    LocalRemoteConfigService* service;  // none once the service is gone
    bool loaded = false;
    bool hasCache = false;
    RuntimeConfig config;
};

namespace {

std::string CachePath() {
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return {};
    return (fs::path(folder) / LocalRemoteConfigService::kCacheFileName).string();
}

// Compares at most prefix.size() characters, so a text shorter than the prefix simply does not
// match.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The source's text, read on a worker thread or fetched; the result's error names the source.
engine::Async<HttpResult> ReadSource(const std::string& source) {
    if (StartsWith(source, "http://") || StartsWith(source, "https://")) {
        return GetAsync()(source, LocalRemoteConfigService::kGetTimeoutSeconds);
    }
    if (source.find("://") != std::string::npos) {
        engine::AsyncSource<HttpResult> refused;
        refused.Resolve({false, 0, "only files and http(s) addresses can be read", {}});
        return refused.GetAsync();
    }
    // A relative source is looked up under the resources root, not the working directory.
    const std::string path = fs::path(source).is_absolute()
                                 ? source
                                 : (fs::path(engine::Resources::Root()) / source).string();
    // The path is captured by value because the worker may run after this function has returned.
    return engine::RunOnWorker<HttpResult>([path] {
        HttpResult result;
        if (std::optional<std::string> text = ReadDataFile(path)) {
            result.ok = true;
            result.body = std::move(*text);
        } else {
            result.error = "cannot read the file " + path;
        }
        return result;
    });
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService() : state_(std::make_shared<State>()) {
    state_->service = this;
}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    state_->service = nullptr;
}

void LocalRemoteConfigService::LoadCacheOnce() const {
    if (state_->loaded) return;
    // Set before reading, so a missing or unusable cache is not tried again on every appConfig
    // call.
    state_->loaded = true;
    const std::string path = CachePath();
    if (path.empty()) return;
    const std::optional<std::string> text = ReadDataFile(path);
    if (!text) return;
    std::string why;
    if (std::optional<Json> cached = ParseConfigText(*text, &why)) {
        state_->config = RuntimeConfig(std::move(*cached));
        state_->hasCache = true;
        return;
    }
    engine::Log::Error("RemoteConfig:: the cached configuration ", path, " cannot be used: ", why,
                       "; moved to ", MoveDataFileAside(path));
}

const RuntimeConfig& LocalRemoteConfigService::appConfig() const {
    LoadCacheOnce();
    return state_->config;
}

// The task resolves for a failed fetch too; the outcome is told only by the origin in
// fetchCompleted. In hang mode neither ever comes.
engine::Async<engine::Done> LocalRemoteConfigService::FetchConfigsAsync(const Json&, const Json&) {
    // The cache must be loaded before the fetch ends: Complete uses hasCache to choose the origin,
    // and a later load could overwrite fetched values.
    LoadCacheOnce();
    const RemoteConfigSettings& settings = RemoteConfigSettings::Current();
    engine::AsyncSource<engine::Done> task;
    if (settings.fetch == StandInMode::hang) {
        engine::Log::Debug("RemoteConfig:: the fetch does not answer (stand-in mode hang)");
        return task.GetAsync();
    }
    // Source and mode are copied now, so a change of settings during the latency does not affect
    // this fetch.
    const std::string source = settings.source;
    const StandInMode mode = settings.fetch;
    engine::Delay(settings.latency).Then([state = state_, source, mode, task] {
        auto finish = [state, source, task](const HttpResult& read) {
            // Handlers run before the task resolves, so code waiting on the task finds the new
            // configuration in place.
            Complete(state, source, read);
            task.Resolve(engine::Done{});
        };
        if (mode == StandInMode::fail) {
            finish(
                {false, 0, "the configuration service cannot be reached (stand-in mode fail)", {}});
            return;
        }
        const engine::Async<HttpResult> read = ReadSource(source);
        // The continuation must not own the operation it continues: that would be a cycle.
        read.Then([weak = std::weak_ptr(read.state()), finish] {
            const engine::Async<HttpResult> done(weak.lock());
            // A failed operation becomes an ordinary failed result, leaving Complete a single form
            // of error to handle.
            finish(done.IsFailed() ? HttpResult{false, 0, done.Error(), {}} : done.Result());
        });
    });
    return task.GetAsync();
}

void LocalRemoteConfigService::Complete(const std::shared_ptr<State>& state,
                                        const std::string& source, const HttpResult& read) {
    // With the service destroyed, nothing is cached or raised, though the caller still resolves
    // the task.
    if (!state->service) return;
    ConfigResponse response;
    std::string why = read.error;
    std::optional<Json> fetched;
    // A successful read can still hold bad text; the parser then puts its own reason in `why`,
    // replacing the read error.
    if (read.ok) fetched = ParseConfigText(read.body, &why);
    if (fetched) {
        response.requestOrigin = ConfigOrigin::Remote;
        response.status = 200;
        // The body is copied first because the next statement moves the values out of `fetched`.
        response.body = *fetched;
        state->config = RuntimeConfig(std::move(*fetched));
        // The text as fetched, which is within the size a cache may have.
        const std::string path = CachePath();
        if (!path.empty()) {
            if (std::optional<std::string> failure = ReplaceDataFile(path, read.body))
                engine::Log::Error("RemoteConfig:: ", *failure,
                                   "; the configuration is not cached");
            else
                state->hasCache = true;
        }
    } else {
        engine::Log::Error("RemoteConfig:: the fetch of ", source, " failed: ", why);
        // The held configuration is left alone here. For example, a fetch that fails after an
        // earlier one was cached reports Cached.
        response.requestOrigin = state->hasCache ? ConfigOrigin::Cached : ConfigOrigin::Default;
    }
    // Raised last, so a handler that reads appConfig sees the values this fetch brought.
    state->service->fetchCompleted.Raise(response);
}

}  // namespace platform

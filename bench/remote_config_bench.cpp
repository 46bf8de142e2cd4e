// Applying a fetched configuration of 50,000 keys and about 1 MB: its text read as the game's
// JSON, held by the configuration service and written over the remote settings ("apply_ms"),
// against a parse of the same text into the JSON library's plain (sorted, unordered) object
// ("raw_ms"). "ratio" is apply_ms / raw_ms; goal: at most 2.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "platform/services/remote_config_service.h"
#include "services/remote/remote_settings_my.h"
#include "support/temp_dir.h"
#include "thread_clock.h"

namespace {

using namespace lastwall;

// The configuration service holding whatever the benchmark gives it.
class HeldConfig : public platform::RemoteConfigService {
public:
    platform::RuntimeConfig config;
    engine::Async<engine::Done> FetchConfigsAsync(const platform::Json&,
                                                  const platform::Json&) override {
        return engine::AsyncSource<engine::Done>().GetAsync();
    }
    const platform::RuntimeConfig& appConfig() const override { return config; }
};

// The game's own keys, then filler keys of every value kind up to `keys` keys (about 20 bytes
// each).
std::string LargeConfig(int keys) {
    std::string text = R"({"versionRemoteSettings":"bench","MaxEnergy":7,"countAllLevels":100,)"
                       R"("coinRewardedAds":150,"speedDialogue":0.01,"allowDebugPanel":false,)"
                       R"("newVersionToUpdate":"1.0.71","levelsHelmetCorrectParamsString":"1,2,3")";
    for (int i = 8; i < keys; ++i) {
        const std::string n = std::to_string(i);
        text += ",\"key" + n + "\":";
        switch (i % 4) {
            case 0:
                text += n;
                break;
            case 1:
                text += n + ".25";
                break;
            case 2:
                text += "\"text " + n + "\"";
                break;
            default:
                text += i % 8 == 3 ? "true" : "false";
                break;
        }
    }
    return text + "}";
}

void RemoteConfigApply(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // The apply logs one error line (the response's origin) each time.
    engine::Log::SetStderr(false);
    lastwall::testing::TempDir data;
    engine::Runtime runtime({.dataDir = data.str()});
    PlayerProfile::gameData = std::make_unique<PlrProfData>();
    auto held = std::make_unique<HeldConfig>();
    HeldConfig* service = held.get();
    platform::RemoteConfigService::Install(std::move(held));

    const std::string text = LargeConfig(50'000);
    double applySeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        double start = bench::ThreadSeconds();
        std::string error;
        std::optional<platform::Json> parsed = platform::ParseConfigText(text, &error);
        if (!parsed) {
            state.SkipWithError(error.c_str());
            break;
        }
        service->config = platform::RuntimeConfig(std::move(*parsed));
        platform::ConfigResponse response;
        response.requestOrigin = platform::ConfigOrigin::Remote;
        RemoteSettingsMy::ApplyRemoteSettings(response);
        applySeconds += bench::ThreadSeconds() - start;

        start = bench::ThreadSeconds();
        nlohmann::json raw = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(raw);
        rawSeconds += bench::ThreadSeconds() - start;
    }
    if (PlrRemoteSettings::MaxEnergy != 7) state.SkipWithError("the configuration was not applied");
    const double runs = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["apply_ms"] = applySeconds / runs * 1e3;
    state.counters["raw_ms"] = rawSeconds / runs * 1e3;
    state.counters["ratio"] = rawSeconds > 0 ? applySeconds / rawSeconds : 0;
    state.counters["goal_ratio"] = 2;
    platform::RemoteConfigService::Install(nullptr);
    PlayerProfile::gameData.reset();
    engine::Log::SetStderr(true);
}
BENCHMARK(RemoteConfigApply)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

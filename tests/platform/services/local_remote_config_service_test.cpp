// The configuration stand-in: sources, the cache and its origins, and the typed reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "platform/services/local_remote_config_service.h"
#include "services/services_test_support.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

using platform::ConfigOrigin;
using platform::LocalRemoteConfigService;
using platform::RemoteConfigSettings;

namespace {

// Binary mode keeps the bytes as given, which the size tests need, and the unnamed stream closes
// the file before the function returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalRemoteConfig : public ::testing::Test {
protected:
    // Source, fetch mode and latency are shared by the whole process, so each test starts by
    // putting them back.
    LocalRemoteConfig() { lastwall::testing::ResetServiceStandIns(); }

    // Fetches once with the given source; the origin the handlers were given.
    std::optional<ConfigOrigin> Fetch(LocalRemoteConfigService& service,
                                      const std::string& source) {
        RemoteConfigSettings::Current().source = source;
        std::optional<ConfigOrigin> origin;
        service.fetchCompleted.Add([&origin](const platform::ConfigResponse& response) {
            origin = response.requestOrigin;
        });
        auto task = service.FetchConfigsAsync({}, {});
        EXPECT_TRUE(lastwall::testing::StepUntil(runtime, [&] { return task.IsDone(); }));
        // Even a fetch that gets nothing ends its task normally; callers tell success from failure
        // by the origin, not by the task.
        EXPECT_FALSE(task.IsFailed());
        return origin;
    }

    // Declared before the runtime, which takes its path while being built.
    lastwall::testing::TempDir data;
    engine::Runtime runtime{{.dataDir = data.str()}};
    engine::LogCapture log;
};

}  // namespace

TEST_F(LocalRemoteConfig, AFileWithAnObjectIsRemoteCachedAndCurrentInTheNextRun) {
    Write(data / "rc.json", R"({"versionRemoteSettings":"300","MaxEnergy":7})");
    {
        // The inner block ends this service before the next one is made, so only the cache file
        // links the two.
        LocalRemoteConfigService service;
        EXPECT_EQ(Fetch(service, (data / "rc.json").string()), ConfigOrigin::Remote);
        EXPECT_EQ(service.appConfig().GetInt("MaxEnergy", 0), 7);
    }
    // The cache keeps the fetched text byte for byte, with its keys in the same order.
    EXPECT_EQ(Read(data / LocalRemoteConfigService::kCacheFileName),
              R"({"versionRemoteSettings":"300","MaxEnergy":7})");
    // No temporary file may remain beside the finished cache.
    EXPECT_FALSE(std::filesystem::exists(data / "remote_config_cache.json.tmp"));

    // The next run starts with the cache and, when its fetch fails, reports it as Cached.
    LocalRemoteConfigService next;
    // Read before any fetch, so the value can only come from the cache loaded when the service was
    // built.
    EXPECT_EQ(next.appConfig().GetString("versionRemoteSettings", ""), "300");
    // The source file is still good, so the origin below comes from the forced failure and not
    // from a missing source.
    RemoteConfigSettings::Current().fetch = platform::StandInMode::fail;
    EXPECT_EQ(Fetch(next, (data / "rc.json").string()), ConfigOrigin::Cached);
    EXPECT_EQ(next.appConfig().GetInt("MaxEnergy", 0), 7);
}

TEST_F(LocalRemoteConfig, ASourceThatGivesNoObjectFailsTheFetchNamingIt) {
    Write(data / "list.json", "[1,2]");
    Write(data / "broken.json", "{\"a\":");
    const std::string missing = (data / "missing.json").string();
    // Four ways to give no object: JSON that is an array, JSON cut short, a file that does not
    // exist and an address with another protocol.
    for (const std::string& source :
         {(data / "list.json").string(), (data / "broken.json").string(), missing,
          std::string("ftp://example.org/rc.json")}) {
        LocalRemoteConfigService service;
        // Nothing was fetched or cached before, so the origin is Default; with a held
        // configuration it would be Cached.
        EXPECT_EQ(Fetch(service, source), ConfigOrigin::Default) << source;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the fetch of " + source + " failed"))
            << source;
        EXPECT_TRUE(service.appConfig().GetKeys().empty());
    }
    // None of the failed fetches may create a cache, or the next run would start from it.
    EXPECT_FALSE(std::filesystem::exists(data / LocalRemoteConfigService::kCacheFileName));
}

// {"versionRemoteSettings":"big","pad":"xxx..."} of exactly `bytes` bytes.
std::string ConfigOfSize(size_t bytes) {
    // The head is 38 characters and the closing quote and brace take 2, so 100 bytes need 60
    // letters of padding. The size must be at least 40, as a smaller one would wrap round in the
    // unsigned subtraction.
    const std::string head = R"({"versionRemoteSettings":"big","pad":")";
    return head + std::string(bytes - head.size() - 2, 'x') + "\"}";
}

TEST_F(LocalRemoteConfig, ATextAboveTheLimitIsRefusedAndTheHeldConfigurationStays) {
    Write(data / "rc.json", R"({"versionRemoteSettings":"300"})");
    LocalRemoteConfigService service;
    // The fetches below need a configuration already held, so that a refusal has something to
    // keep.
    ASSERT_EQ(Fetch(service, (data / "rc.json").string()), ConfigOrigin::Remote);

    // The two files differ by one byte and so pin the limit from both sides: exactly the limit is
    // accepted, one more is refused.
    Write(data / "limit.json", ConfigOfSize(platform::kMostConfigBytes));
    Write(data / "above.json", ConfigOfSize(platform::kMostConfigBytes + 1));
    lastwall::testing::FakeNetwork network;
    network.online = true;
    // The limit has to hold for text from the network as well as for files, so the fake serves
    // twice the allowed size.
    network.served = ConfigOfSize(2 * platform::kMostConfigBytes);
    network.Install();
    for (const std::string& source :
         {(data / "above.json").string(), std::string("https://config.test/rc.json")}) {
        // Messages of the previous source are dropped, so the ones found below belong to this one.
        log.Clear();
        EXPECT_EQ(Fetch(service, source), ConfigOrigin::Cached) << source;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the fetch of " + source + " failed"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a configuration may have"));
        EXPECT_EQ(service.appConfig().GetString("versionRemoteSettings", ""), "300");
        // A refused text must not reach the cache either, or the next run would start with it.
        EXPECT_EQ(Read(data / LocalRemoteConfigService::kCacheFileName),
                  R"({"versionRemoteSettings":"300"})");
    }
    // The limit itself is allowed, and the service still takes a good text after two refusals.
    EXPECT_EQ(Fetch(service, (data / "limit.json").string()), ConfigOrigin::Remote);
    EXPECT_EQ(service.appConfig().GetString("versionRemoteSettings", ""), "big");
}

TEST_F(LocalRemoteConfig, AnAddressIsFetchedWithAGet) {
    lastwall::testing::FakeNetwork network;
    network.online = true;
    network.served = R"({"countAllLevels":40})";
    network.Install();
    LocalRemoteConfigService service;
    EXPECT_EQ(Fetch(service, "https://config.test/rc.json"), ConfigOrigin::Remote);
    // One fetch makes one request, whose first part is the address exactly as it was set.
    ASSERT_EQ(network.requests.size(), 1u);
    EXPECT_EQ(network.requests[0].first, "https://config.test/rc.json");
    EXPECT_EQ(service.appConfig().GetInt("countAllLevels", 0), 40);

    // The address is unchanged but can no longer be reached, so the service falls back to what the
    // first fetch gave it.
    network.online = false;
    EXPECT_EQ(Fetch(service, "https://config.test/rc.json"), ConfigOrigin::Cached);
}

TEST_F(LocalRemoteConfig, ACorruptOrOversizedCacheIsMovedAsideAndCountsAsNone) {
    // The first text is not JSON; the second is valid JSON that is one byte too long, so size
    // alone must be enough to reject a cache.
    for (const std::string& cache :
         {std::string("not json"), ConfigOfSize(platform::kMostConfigBytes + 1)}) {
        // Has to be written before the service is created, since that is when the cache is read.
        Write(data / LocalRemoteConfigService::kCacheFileName, cache);
        log.Clear();
        LocalRemoteConfigService service;
        EXPECT_TRUE(service.appConfig().GetKeys().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be used: its text is"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "; moved to"));
        EXPECT_FALSE(std::filesystem::exists(data / LocalRemoteConfigService::kCacheFileName));
        RemoteConfigSettings::Current().fetch = platform::StandInMode::fail;
        // Default and not Cached: after a failed fetch a rejected cache does not count as a held
        // configuration.
        EXPECT_EQ(Fetch(service, "unused"), ConfigOrigin::Default);
    }
}

TEST_F(LocalRemoteConfig, AHangingFetchNeverCompletes) {
    RemoteConfigSettings::Current().fetch = platform::StandInMode::hang;
    LocalRemoteConfigService service;
    int completions = 0;
    service.fetchCompleted.Add([&](const platform::ConfigResponse&) { ++completions; });
    auto task = service.FetchConfigsAsync({}, {});
    // At 60 frames a second this is 10 s, and neither the task nor the handler may have reacted by
    // then.
    runtime.RunFrames(600);
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(completions, 0);
}

TEST_F(LocalRemoteConfig, TheAnswerTakesTheLatencyAndNeverComesInsideTheCall) {
    Write(data / "rc.json", "{}");
    RemoteConfigSettings::Current().source = (data / "rc.json").string();
    RemoteConfigSettings::Current().latency = 0.5;
    LocalRemoteConfigService service;
    bool completed = false;
    service.fetchCompleted.Add([&](const platform::ConfigResponse&) { completed = true; });
    service.FetchConfigsAsync({}, {});
    EXPECT_FALSE(completed);
    // At 60 frames a second, 25 frames are about 0.42 s, still short of the 0.5 s latency.
    runtime.RunFrames(25);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(lastwall::testing::StepUntil(runtime, [&] { return completed; }));
    EXPECT_GE(engine::Time::realtimeAsDouble(), 0.5);
}

TEST(RuntimeConfigReads, ATypedReadGivesNothingForAMissingKeyANullOrAnotherType) {
    const platform::RuntimeConfig config(platform::Json::parse(
        R"({"i":7,"zero":0,"f":1.5,"b":false,"t":"","n":null,"big":3000000000,"neg":-4})"));
    EXPECT_EQ(config.ReadInt("i"), 7);
    // A stored zero is a real value and must not be taken for a missing one.
    EXPECT_EQ(config.ReadInt("zero"), 0);
    EXPECT_EQ(config.ReadInt("neg"), -4);
    // A fraction is not cut down to 1; the read gives nothing instead.
    EXPECT_EQ(config.ReadInt("f"), std::nullopt);
    EXPECT_EQ(config.ReadInt("t"), std::nullopt);
    // 3000000000 is above 2147483647, the largest 32-bit signed value, so the read gives nothing
    // rather than a wrapped number.
    EXPECT_EQ(config.ReadInt("big"), std::nullopt);
    // A whole number can be read as a float, although a fraction cannot be read as an int.
    EXPECT_EQ(config.ReadFloat("i"), 7.0f);
    EXPECT_EQ(config.ReadFloat("f"), 1.5f);
    EXPECT_EQ(config.ReadBool("b"), false);
    // The number 0 does not count as false; only a JSON boolean does.
    EXPECT_EQ(config.ReadBool("zero"), std::nullopt);
    EXPECT_EQ(config.ReadString("t"), "");
    EXPECT_EQ(config.ReadString("i"), std::nullopt);
    // A key whose value is null counts as missing, so the read below falls back to its default of
    // 3.
    EXPECT_FALSE(config.HasKey("n"));
    EXPECT_FALSE(config.HasKey("absent"));
    EXPECT_EQ(config.GetInt("n", 3), 3);
    // The keys keep the order of the text, and "n" is left out because its value is null.
    EXPECT_EQ(config.GetKeys(),
              (std::vector<std::string>{"i", "zero", "f", "b", "t", "big", "neg"}));
}

// The remote-settings fetch loop in a headless run: offline, online, hangs, failures.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "platform/services/local_remote_config_service.h"
#include "services/remote/remote_settings_my.h"
#include "services/services_test_support.h"

using lastwall::PlayerProfile;
using lastwall::PlrRemoteSettings;
using lastwall::RemoteSettingsMy;
using platform::ConfigOrigin;

namespace {

// Each test adds the fetch component to a running world and steps frames while the loop probes the
// network, fetches and retries. Waits are measured on the engine clock, so the expected probe
// times below are sums of the loop's delays. The members are constructed before the constructor
// body runs, so the log already captures what start-up writes.
class FetchLoop : public ::testing::Test {
protected:
    FetchLoop() {
        lastwall::testing::ResetServiceStandIns();
        network.Install();
        // The temporary stream closes at the end of its statement, so the file is complete on disk
        // before the settings name it as the source and the world starts.
        const auto source = world.dataDir() / "rc.json";
        std::ofstream(source) << R"({"versionRemoteSettings":"300","MaxEnergy":7})";
        platform::RemoteConfigSettings::Current().source = source.string();
        world.StartPastFirstLevel();
    }

    RemoteSettingsMy* AddFetch() {
        return engine::CreateObject("RemoteSettingsMy")->AddComponent<RemoteSettingsMy>();
    }

    // Steps until the engine clock reads `seconds`, giving worker threads time between frames.
    void RunUntilTime(double seconds) {
        while (engine::Time::realtimeAsDouble() < seconds) Step();
    }
    // The limit counts from the current clock reading, whereas RunUntilTime takes an absolute one.
    // The condition is checked before the first step, so one that already holds costs no frame. A
    // timeout is only returned as false, and the caller has to assert it.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 120) {
        const double end = engine::Time::realtimeAsDouble() + maxSeconds;
        while (!done()) {
            if (engine::Time::realtimeAsDouble() > end) return false;
            Step();
        }
        return true;
    }
    // The pause is real time, letting worker threads finish between frames. Without it a long
    // stretch of engine time could pass before a background fetch had a chance to answer.
    void Step() {
        world.runtime().Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    // Requests to other addresses are left out, so the size is the number of attempts and
    // neighbouring entries give the gap between them.
    std::vector<double> ProbeTimes() const {
        std::vector<double> times;
        for (const auto& [url, time] : network.requests)
            if (url == platform::RemoteConfigSettings::Current().probeUrl) times.push_back(time);
        return times;
    }

    lastwall::testing::ProfileWorld world;
    lastwall::testing::FakeNetwork network;
    engine::LogCapture log;
};

}  // namespace

// The pause grows by 5 s per attempt, so the probes fall at about 1, 6, 16 and 31 s.
TEST_F(FetchLoop, AFirstRunOfflineKeepsTheDefaultsAndRetriesUntilTheNetworkIsBack) {
    // The value is static and may have been changed by an earlier test, so it is read before the
    // loop starts and compared with itself later.
    const int countAllLevels = PlrRemoteSettings::countAllLevels;
    AddFetch();
    RunUntilTime(1.5);
    ASSERT_EQ(ProbeTimes().size(), 1u);
    EXPECT_NEAR(ProbeTimes()[0], 1.0, 0.05);
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");
    EXPECT_TRUE(
        log.Contains("ApplyRemoteSettings Default No settings loaded; using default values."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Dont HAVE PARAM whith key=countAllLevels"));
    EXPECT_EQ(PlrRemoteSettings::countAllLevels, countAllLevels);
    EXPECT_TRUE(log.Contains("RemoteSettings::Нет интернета. Повторная попытка через 5 сек..."));

    // One second after the fourth probe and well before the fifth, which is due at about 51 s, so
    // the count is exact.
    RunUntilTime(32);
    const std::vector<double> probes = ProbeTimes();
    ASSERT_EQ(probes.size(), 4u);
    for (size_t i = 1; i < probes.size(); ++i)
        EXPECT_NEAR(probes[i] - probes[i - 1], 5.0 * static_cast<double>(i), 0.1) << i;
    // Four failed attempts still apply the fallback a single time; the retries must not apply it
    // again.
    EXPECT_EQ(log.Count("configResponse = "), 1);

    network.online = true;
    // The loop is in the middle of its 20 s pause here and notices the network only at the next
    // probe, well inside the 120 s limit.
    ASSERT_TRUE(RunUntil([] { return PlayerProfile::VersionRemoteSettings() == "300"; }));
    EXPECT_TRUE(
        log.Contains("RemoteSettings:: ApplyRemoteSettings Remote New settings loaded this "
                     "session; update values accordingly. 300"));
    EXPECT_EQ(PlrRemoteSettings::MaxEnergy, 7);
    EXPECT_EQ(engine::Prefs::GetInt("MaxEnergy"), 7);
    EXPECT_TRUE(std::filesystem::exists(world.dataDir() /
                                        platform::LocalRemoteConfigService::kCacheFileName));

    // Done: no more probes, and the loop's object is gone.
    const size_t requests = network.requests.size();
    // A loop still running would pause 25 s after its fifth attempt, so 60 s is long enough to
    // catch another probe.
    RunUntilTime(engine::Time::realtimeAsDouble() + 60);
    EXPECT_EQ(network.requests.size(), requests);
    EXPECT_EQ(engine::GameObject::Find("RemoteSettingsLoop"), nullptr);
}

// The stored version has to be set before the component is added: it is what makes the fallback
// count as cached instead of default.
TEST_F(FetchLoop, ALaterRunOfflineAppliesTheHeldConfigurationOnceAsCached) {
    PlayerProfile::VersionRemoteSettings("300");
    AddFetch();
    // Probes at about 1, 6 and 16 s fit into this time, yet the held values are applied once.
    RunUntilTime(20);
    EXPECT_GE(ProbeTimes().size(), 3u);
    EXPECT_EQ(log.Count("configResponse = "), 1);
    EXPECT_TRUE(
        log.Contains("ApplyRemoteSettings Cached No settings loaded this session; using "
                     "cached values from a previous session. 300"));
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "300");
}

// The scripted service leaves a fetch pending until Complete is called, which lets the test place
// the answer long after the timeout.
TEST_F(FetchLoop, AHungFetchFallsBackOnceStaysTheOnlyFetchAndItsLateAnswerStillApplies) {
    auto scripted = std::make_unique<lastwall::testing::ScriptedConfigService>();
    // Ownership moves to the installed service below, so this raw pointer is how the test still
    // reaches it. It stays usable only while that service remains installed.
    auto* service = scripted.get();
    service->config =
        platform::RuntimeConfig(platform::Json::parse(R"({"versionRemoteSettings":"301"})"));
    platform::RemoteConfigService::Install(std::move(scripted));
    network.online = true;
    AddFetch();
    // The probe at about 1 s plus the 3 s limit for the fetch puts the timeout near 4 s, just
    // before this reading.
    RunUntilTime(4.2);
    EXPECT_EQ(log.Count("RemoteSettings::Таймаут загрузки RemoteConfig прошел  — применяем "
                        "дефолтные настройки"),
              1);
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");

    // The attempts start at about 1, 9, 22 and 40 s. The fourth lies right on the edge, so only
    // three are required.
    RunUntilTime(40);
    const std::vector<double> probes = ProbeTimes();
    ASSERT_GE(probes.size(), 3u);
    // Each attempt: the probe, 3 s for the fetch, then the pause of attempt x 5 s.
    for (size_t i = 1; i < probes.size(); ++i)
        EXPECT_NEAR(probes[i] - probes[i - 1], 3.0 + 5.0 * static_cast<double>(i), 0.25) << i;
    // Later attempts wait on the fetch that is already pending and do not start a second one, and
    // their timeouts do not apply the defaults again.
    EXPECT_EQ(service->fetches.size(), 1u);
    EXPECT_EQ(log.Count("configResponse = "), 1);

    // The answer arrives during a pause or a later attempt, and must replace the defaults and end
    // the loop all the same.
    service->Complete(ConfigOrigin::Remote);
    world.runtime().RunFrames(2);
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "301");
    const size_t requests = network.requests.size();
    RunUntilTime(engine::Time::realtimeAsDouble() + 60);
    EXPECT_EQ(network.requests.size(), requests);
    EXPECT_EQ(service->fetches.size(), 1u);
}

// A fetch that completes without a configuration must not lead to an immediate retry, which would
// probe in a tight loop.
TEST_F(FetchLoop, ACompletionWithoutConfigurationWaitsBeforeTheNextAttempt) {
    auto scripted = std::make_unique<lastwall::testing::ScriptedConfigService>();
    auto* service = scripted.get();
    platform::RemoteConfigService::Install(std::move(scripted));
    network.online = true;
    AddFetch();
    ASSERT_TRUE(RunUntil([&] { return service->fetches.size() == 1; }));
    service->Complete(ConfigOrigin::Default);
    // Taken right after the completion, so the 5 s are measured from the answer and not from the
    // earlier probe.
    const double completed = engine::Time::realtimeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return ProbeTimes().size() == 2; }));
    EXPECT_GE(ProbeTimes()[1] - completed, 5.0);
    EXPECT_TRUE(log.Contains("RemoteSettings::Используются дефолтные настройки"));
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");
}

// Both stages run through the same steps in one world, so every round has to restore the state
// that the round before it left behind.
TEST_F(FetchLoop, FailingInitialisationOrSignInFallsBackAndRetriesAfterThePause) {
    for (const bool initFails : {true, false}) {
        SCOPED_TRACE(initFails ? "initialisation" : "sign-in");
        lastwall::testing::ResetServiceStandIns();
        network.Install();
        // The file written by the constructor is still there, so only the setting is restored
        // after the reset. The conditional below yields a reference, and the assignment therefore
        // changes just the chosen stage.
        platform::RemoteConfigSettings::Current().source = (world.dataDir() / "rc.json").string();
        (initFails ? platform::RemoteConfigSettings::Current().init
                   : platform::RemoteConfigSettings::Current().signIn) =
            platform::StandInMode::fail;
        // The round before ended with version 300, which would turn the fallback into a cached
        // one.
        PlayerProfile::VersionRemoteSettings("");
        network.online = true;
        // Clearing the list makes indexes 0 and 1 of ProbeTimes the first two attempts of this
        // round.
        network.requests.clear();
        log.Clear();
        AddFetch();
        const double start = engine::Time::realtimeAsDouble();
        ASSERT_TRUE(RunUntil([&] { return ProbeTimes().size() == 2; }));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 std::string("RemoteSettings::Ошибка загрузки RemoteConfig: ") +
                                     (initFails ? "the game services could not be initialised"
                                                : "the anonymous sign-in was refused") +
                                     ">>> Повторная попытка через 5 сек..."));
        EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");
        EXPECT_GE(ProbeTimes()[1] - ProbeTimes()[0], 5.0);

        platform::RemoteConfigSettings::Current().init = platform::StandInMode::ok;
        platform::RemoteConfigSettings::Current().signIn = platform::StandInMode::ok;
        ASSERT_TRUE(RunUntil([] { return PlayerProfile::VersionRemoteSettings() == "300"; }));
        // The pauses of 5 s and 10 s fit into 20 s, but a third of 15 s would not, so success must
        // come by the third attempt.
        EXPECT_LT(engine::Time::realtimeAsDouble() - start, 20);
        // One application is the default fallback and the other the remote configuration.
        EXPECT_EQ(log.Count("configResponse = "), 2);
    }
}

// The exception must end only the attempt. Probes at about 1 and 6 s show that the usual pause
// follows it.
TEST_F(FetchLoop, AnExceptionOfflineIsLoggedAndTheLoopGoesOn) {
    network.throwOnProbe = true;
    AddFetch();
    RunUntilTime(8);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RemoteSettings::Ошибка: the probe broke"));
    EXPECT_EQ(PlayerProfile::VersionRemoteSettings(), "Default");
    EXPECT_EQ(ProbeTimes().size(), 2u);

    network.throwOnProbe = false;
    network.online = true;
    EXPECT_TRUE(RunUntil([] { return PlayerProfile::VersionRemoteSettings() == "300"; }));
}

// The loop shares ownership of its fields, so destroying the component in the middle of a pause
// neither stops it nor frees what it writes to.
TEST_F(FetchLoop, TheLoopOutlivesItsComponentAndStillApplies) {
    RemoteSettingsMy* fetch = AddFetch();
    // A weak pointer lets the test observe the fields without keeping them alive itself, which
    // would make the expired checks meaningless.
    std::weak_ptr<RemoteSettingsMy::Fields> fields = fetch->sharedFields();
    RunUntilTime(1.5);
    engine::Destroy(fetch->gameObject());
    world.runtime().RunFrames(2);
    EXPECT_EQ(engine::GameObject::Find("RemoteSettingsMy"), nullptr);
    EXPECT_FALSE(fields.expired());

    network.online = true;
    ASSERT_TRUE(RunUntil([] { return PlayerProfile::VersionRemoteSettings() == "300"; }));
    ASSERT_FALSE(fields.expired());
    EXPECT_TRUE(fields.lock()->_isConfigFetched);
    // This flag may clear later than the values are applied, so it is waited for.
    ASSERT_TRUE(RunUntil([&] { return !fields.lock()->_isCheckingConnection; }));
}

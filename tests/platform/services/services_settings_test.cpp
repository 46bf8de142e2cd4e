/*
 * Checks how services.json is turned into the static settings of the network and of the local ad
 * mediation service. Each test loads a folder through ServicesSettings::Load and then reads
 * Network and LocalAdMediationService::modes directly, with a LogCapture showing which errors were
 * logged. Those settings outlive a single test, so the tests rely on Load putting back the
 * defaults for whatever the file does not set.
 */
#include "platform/services/services_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "platform/net/network.h"
#include "platform/services/local_ad_mediation_service.h"
#include "support/temp_dir.h"

namespace {

using platform::AdStandInModes;
using platform::LocalAdMediationService;
using platform::Network;
using platform::NetworkMode;

// Writes the text as services.json in a fresh folder and loads that folder. The unnamed stream is
// destroyed at the end of its statement, which flushes and closes the file before Load opens it; a
// named stream would still be open at that point.
void Load(const std::string& text) {
    lastwall::testing::TempDir folder;
    std::ofstream(folder / "services.json") << text;
    platform::ServicesSettings::Load(folder.str());
}

TEST(ServicesSettings, NoFileGivesTheDefaults) {
    // Both values are moved away from their defaults first, so the checks below prove that Load
    // resets them and not just that nobody had touched them.
    Network::mode = NetworkMode::offline;
    LocalAdMediationService::modes.showSeconds = 9;
    engine::LogCapture log;
    lastwall::testing::TempDir folder;
    platform::ServicesSettings::Load(folder.str());
    EXPECT_EQ(Network::mode, NetworkMode::automatic);
    EXPECT_EQ(Network::profileProbeUrl, LASTWALL_PROBE_URL_PROFILE);
    EXPECT_TRUE(Network::profileProbeUrl.starts_with("https://"));
    EXPECT_TRUE(Network::checkerProbeUrl.starts_with("http://"));
    EXPECT_EQ(LocalAdMediationService::modes.showSeconds, 3);
    EXPECT_EQ(LocalAdMediationService::modes.loadSeconds, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST(ServicesSettings, EverySettingIsRead) {
    engine::LogCapture log;
    // The text "every 3" is split in two: the mode goes to fill and the number to fillEvery. A
    // loadSeconds of 0 is accepted, while the -1 among the bad entries below is refused.
    Load(R"({"network":"online",
             "probeUrls":{"profile":"https://probe.test/a","checker":"http://probe.test/b"},
             "ads":{"fill":"every 3","show":"fail","reward":"none","loadSeconds":0,
                    "showSeconds":2.5}})");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_EQ(Network::mode, NetworkMode::online);
    EXPECT_EQ(Network::profileProbeUrl, "https://probe.test/a");
    EXPECT_EQ(Network::checkerProbeUrl, "http://probe.test/b");
    const AdStandInModes& modes = LocalAdMediationService::modes;
    EXPECT_EQ(modes.fill, AdStandInModes::Fill::every);
    EXPECT_EQ(modes.fillEvery, 3);
    EXPECT_FALSE(modes.showOk);
    EXPECT_FALSE(modes.rewardEarned);
    EXPECT_EQ(modes.loadSeconds, 0);
    EXPECT_EQ(modes.showSeconds, 2.5);
}

// A bad entry logs an error naming it and keeps its default; the good ones beside it apply.
struct BadCase {
    const char* text;
    const char* errorNames;
};

TEST(ServicesSettings, BadEntriesLogAnErrorAndKeepTheirDefault) {
    // Most rows pair the bad entry with a good showSeconds of 5, which differs from the default of
    // 3, so it shows that the rest of the file was still applied.
    const BadCase cases[] = {
        {R"({"network":"sometimes","ads":{"showSeconds":5}})", "network \"sometimes\""},
        {R"({"network":3,"ads":{"showSeconds":5}})", "network is not a text"},
        {R"({"netwrok":"offline","ads":{"showSeconds":5}})", "netwrok is not a known setting"},
        {R"({"ads":{"fill":"every 0","showSeconds":5}})", "ads.fill \"every 0\""},
        {R"({"ads":{"fill":"every 2x","showSeconds":5}})", "ads.fill \"every 2x\""},
        {R"({"ads":{"fill":"sometimes","showSeconds":5}})", "ads.fill"},
        {R"({"ads":{"show":"maybe","showSeconds":5}})", "ads.show \"maybe\""},
        {R"({"ads":{"reward":"yes","showSeconds":5}})", "ads.reward \"yes\""},
        {R"({"ads":{"loadSeconds":-1,"showSeconds":5}})", "ads.loadSeconds"},
        {R"({"ads":{"showSeconds":5,"colour":"red"}})", "ads.colour is not a known setting"},
        {R"({"ads":"always"})", "ads is not a JSON object"},
        {R"({"probeUrls":{"profile":"file:///etc/passwd"},"ads":{"showSeconds":5}})",
         "probeUrls.profile \"file:///etc/passwd\""},
    };
    for (const BadCase& c : cases) {
        // A new capture for each row, so an error logged for an earlier row cannot satisfy this
        // one.
        engine::LogCapture log;
        Load(c.text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.errorNames)) << c.text;
        EXPECT_EQ(Network::mode, NetworkMode::automatic) << c.text;
        EXPECT_EQ(Network::profileProbeUrl, LASTWALL_PROBE_URL_PROFILE) << c.text;
        const AdStandInModes& modes = LocalAdMediationService::modes;
        EXPECT_EQ(modes.fill, AdStandInModes::Fill::always) << c.text;
        EXPECT_TRUE(modes.showOk && modes.rewardEarned) << c.text;
        EXPECT_EQ(modes.loadSeconds, 1) << c.text;
        // The row where ads is a text has no showSeconds to apply, so this check is skipped for
        // it.
        if (std::string(c.text).find("\"showSeconds\":5") != std::string::npos) {
            EXPECT_EQ(modes.showSeconds, 5) << c.text;
        }
    }
}

TEST(ServicesSettings, AFileThatIsNotJsonKeepsEveryDefault) {
    // A cut-off object, valid JSON whose top level is an array, and an empty file. An empty file
    // logs an error, unlike a missing one, which counts as having no settings.
    for (const char* text : {"{\"network\":", "[\"online\"]", ""}) {
        engine::LogCapture log;
        Load(text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ServicesSettings::")) << text;
        EXPECT_EQ(Network::mode, NetworkMode::automatic) << text;
    }
}

}  // namespace

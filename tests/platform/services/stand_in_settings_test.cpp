// The settings sections of the configuration and store stand-ins.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/services/app_update_service.h"
#include "platform/services/stand_in_settings.h"

using platform::Json;
using platform::StandInMode;

// The reader fills a settings object owned by the caller, so a refused key simply leaves the value
// that was there before.
TEST(StandInSettings, TheRemoteConfigSectionReadsEveryKeyAndKeepsBadOnes) {
    engine::LogCapture log;
    platform::RemoteConfigSettings settings;
    platform::ReadRemoteConfigSection(
        Json::parse(
            R"({"source":"/tmp/rc.json","latency":1.5,"fetch":"hang","init":"fail","signIn":"fail"})"),
        settings);
    EXPECT_EQ(settings.source, "/tmp/rc.json");
    EXPECT_EQ(settings.latency, 1.5);
    EXPECT_EQ(settings.fetch, StandInMode::hang);
    EXPECT_EQ(settings.init, StandInMode::fail);
    EXPECT_EQ(settings.signIn, StandInMode::fail);
    // No line of any level may be logged for a good section. This also keeps the count further
    // down exact, because the same capture goes on into the second half.
    EXPECT_TRUE(log.lines().empty());

    platform::RemoteConfigSettings kept;
    platform::ReadRemoteConfigSection(
        Json::parse(
            R"({"source":"","latency":-1,"fetch":"slow","init":"hang","signIn":true,"extra":1})"),
        kept);
    // Source and latency are compared with an untouched object, so their defaults can change
    // without an edit here; the three modes are pinned to ok.
    const platform::RemoteConfigSettings defaults;
    EXPECT_EQ(kept.source, defaults.source);
    EXPECT_EQ(kept.latency, defaults.latency);
    EXPECT_EQ(kept.fetch, StandInMode::ok);
    EXPECT_EQ(kept.init, StandInMode::ok);
    EXPECT_EQ(kept.signIn, StandInMode::ok);
    // One error for each of the six keys. The value "hang" is accepted for fetch but refused for
    // init, and signIn needs a text, not true.
    EXPECT_EQ(log.Count("ServicesSettings:: "), 6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown key remoteConfig.extra"));
}

TEST(StandInSettings, TheStoreSectionTakesAnAvailabilityFailHangOrAnErrorName) {
    engine::LogCapture log;
    struct Case {
        const char* section;
        StandInMode update;
        platform::UpdateAvailability availability;
        platform::AppUpdateError immediate;
        int errors;
    };
    using A = platform::UpdateAvailability;
    using E = platform::AppUpdateError;
    // The update key sets two fields: an availability name gives mode ok plus that availability,
    // while "hang" changes the mode and leaves Unknown. In the fifth row both keys are refused: 2
    // is not a text, and NoError is not taken as an error name, since success is spelled
    // "complete". The last row counts one error for "soon" and one for the unknown key shop.
    for (const Case& c : {
             Case{R"({})", StandInMode::fail, A::Unknown, E::NoError, 0},
             Case{R"({"update":"UpdateAvailable"})", StandInMode::ok, A::UpdateAvailable,
                  E::NoError, 0},
             Case{R"({"update":"UpdateNotAvailable","immediate":"ErrorInstallNotAllowed"})",
                  StandInMode::ok, A::UpdateNotAvailable, E::ErrorInstallNotAllowed, 0},
             Case{R"({"update":"hang","immediate":"complete"})", StandInMode::hang, A::Unknown,
                  E::NoError, 0},
             Case{R"({"update":2,"immediate":"NoError"})", StandInMode::fail, A::Unknown,
                  E::NoError, 2},
             Case{R"({"update":"soon","shop":1})", StandInMode::fail, A::Unknown, E::NoError, 2},
         }) {
        // The capture is shared by all rows, so without clearing it the error counts would add up
        // from row to row.
        log.Clear();
        platform::StoreSettings settings;
        platform::ReadStoreSection(Json::parse(c.section), settings);
        EXPECT_EQ(settings.update, c.update) << c.section;
        EXPECT_EQ(settings.availability, c.availability) << c.section;
        EXPECT_EQ(settings.immediate, c.immediate) << c.section;
        EXPECT_EQ(log.Count("ServicesSettings:: "), c.errors) << c.section;
    }
}

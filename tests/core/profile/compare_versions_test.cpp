#include <gtest/gtest.h>

#include <string>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"

using lastwall::PlayerProfile;

namespace {

struct VersionCase {
    const char* first;
    const char* second;
    int expected;
    bool warns;  // a part that is not a number
};

class CompareVersionsCases : public ::testing::TestWithParam<VersionCase> {};

}  // namespace

TEST_P(CompareVersionsCases, ComparePartByPartAsNumbers) {
    const VersionCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(PlayerProfile::CompareVersions(c.first, c.second), c.expected)
        << c.first << " against " << c.second;
    EXPECT_EQ(PlayerProfile::CompareVersions(c.second, c.first), -c.expected);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is not a number"), c.warns);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, CompareVersionsCases,
    ::testing::Values(
        VersionCase{"1.0.71", "1.0.71", 0, false}, VersionCase{"1.0.9", "1.0.71", -1, false},
        VersionCase{"2", "1.9.9", 1, false},
        VersionCase{"1.0", "1.0.0", 0, false},  // a missing part counts 0
        VersionCase{"1.10", "1.9", 1, false},   // numbers, not text
        VersionCase{"0.0.0", "1.0.0", -1, false}, VersionCase{"01.2", "1.2", 0, false},
        // Parts that are not numbers read their leading digits, else 0.
        VersionCase{"1.2beta", "1.2", 0, true}, VersionCase{"1.3rc1", "1.2", 1, true},
        VersionCase{"beta", "0", 0, true},
        VersionCase{"1..2", "1.0.2", 0, true},  // an empty part is kept
        VersionCase{"", "0.0", 0, true}, VersionCase{"99999999999", "2147483647", 0, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CompareVersions, SetsTheAnalyticsCutOffAtAndBelowTheStopVersion) {
    // At or below the stop version means "compares below 1".
    EXPECT_LT(PlayerProfile::CompareVersions("1.0.0", "1.0.0"), 1);
    EXPECT_LT(PlayerProfile::CompareVersions("0.9", "1.0.0"), 1);
    EXPECT_EQ(PlayerProfile::CompareVersions("1.0.0", "0.0.0"), 1);
}

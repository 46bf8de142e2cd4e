/*
 * Compares the built-in setting texts entry by entry with expected values, after a local helper
 * has split them at their commas. The comparison is between texts, so "1" and "1.0" differ
 * although they are the same number. The helmet list also goes through the profile's own float
 * parser, which must find the same count. For the build settings only presence and form are
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/player_profile.h"

using lastwall::PlayerProfile;
using lastwall::PlrRemoteSettings;

namespace {

// Splits at every comma and keeps empty pieces, so "1,,2" gives three pieces and a stray comma
// shows up as a wrong count. An empty text gives one empty piece.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(',', start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    // The last entry has no comma after it, so the loop leaves it out.
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

// The per-level list texts are data the battle reads by level - 1: a wrong count or a shifted
// entry changes the difficulty of every later level.
TEST(RemoteSettingLists, DifficultyListsHoldOneDivisorPerLevel) {
    const std::vector<std::string> a = Pieces(PlrRemoteSettings::levelsCorrectParamsString);
    const std::vector<std::string> b = Pieces(PlrRemoteSettings::levelsCorrectParamsStringB);
    // Stops the test here on a short list, because the code below takes iterators and indexes up
    // to entry 99.
    ASSERT_EQ(a.size(), 100u);
    ASSERT_EQ(b.size(), 100u);
    const std::vector<std::string> firstA = {"1.6", "1.6", "1.5", "1.5", "1.7", "1.6", "1.5",
                                             "1.5", "1.5", "1.7", "1.5", "1.5", "1.4", "1.4",
                                             "1.3", "1.3", "1.2", "1.2", "1.1", "1.1"};
    const std::vector<std::string> firstB = {"1.7", "1.7", "1.5", "1.5", "1.7", "1.8", "1.5",
                                             "1.5", "1.5", "1.7", "1.8", "1.8", "1.7", "1.7",
                                             "1.6", "1.5", "1.5", "1.4", "1.4", "1.3"};
    EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + 20), firstA);
    EXPECT_EQ(std::vector<std::string>(b.begin(), b.begin() + 20), firstB);
    for (size_t i = 20; i < 100; ++i) {
        // Index 24 is level 25, which both lists write as "1.0".
        const std::string expected = i == 24 ? "1.0" : "1";
        EXPECT_EQ(a[i], expected) << "level " << i + 1;
        EXPECT_EQ(b[i], expected) << "level " << i + 1;
    }
}

TEST(RemoteSettingLists, HelmetListRepeatsItsGroupFromLevel21) {
    const std::vector<std::string> helmet =
        Pieces(PlrRemoteSettings::levelsHelmetCorrectParamsString);
    ASSERT_EQ(helmet.size(), 100u);
    const std::vector<std::string> first = {"0.0", "7", "7", "7", "6",  "7", "6", "7", "7", "8",
                                            "5",   "5", "6", "6", "10", "5", "6", "7", "7", "12"};
    EXPECT_EQ(std::vector<std::string>(helmet.begin(), helmet.begin() + 20), first);
    const std::vector<std::string> group = {"5", "6", "7", "8", "15"};
    // The group starts afresh at index 20: level 21 has "5", level 25 has "15", and index 99 gives
    // 79 % 5 = 4, so level 100 has "15" too.
    for (size_t i = 20; i < 100; ++i) EXPECT_EQ(helmet[i], group[(i - 20) % 5]) << i;
    const std::vector<float> parsed =
        PlayerProfile::GetListFloatFromString(PlrRemoteSettings::levelsHelmetCorrectParamsString);
    ASSERT_EQ(parsed.size(), 100u);
    EXPECT_EQ(parsed[0], 0.0f);
}

TEST(RemoteSettingLists, BuildSettingsFillTheStoreAddressAndTheAppKey) {
    EXPECT_FALSE(PlrRemoteSettings::googlePlayLink.empty());
    ASSERT_EQ(PlrRemoteSettings::AdsAppKey.size(), 9u);
    EXPECT_EQ(PlrRemoteSettings::AdsAppKey.find_first_not_of("0123456789abcdefABCDEF"),
              std::string::npos);
}

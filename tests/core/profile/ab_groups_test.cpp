/*
 * Checks how a player is put into one of two test groups and how the texts around that choice are
 * read and written. A group test predicts the next random draw, sets the chance relative to it,
 * and then compares both the returned list and the group saved in the record. The last tests cover
 * the comma-separated group string and the parsing of number lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "profile_test_support.h"

using lastwall::PlayerProfile;
using lastwall::PlrProfData;
using lastwall::PlrRemoteSettings;
using Groups = std::vector<std::string>;

namespace {

constexpr const char* kA = "levelsCorrectParamsA";
constexpr const char* kB = "levelsCorrectParamsB";

// The number the next group draw will see, without using it up.
int NextDraw() {
    // Seeding twice with the same number makes the draw repeatable: the first seed is used up by
    // the look ahead, and the second puts the generator back. This works as long as the tested
    // code makes the same Range call as its first draw.
    engine::Random::InitState(11);
    const int draw = engine::Random::Range(0, 100);
    engine::Random::InitState(11);
    return draw;
}

struct GroupCase {
    const char* name;
    Groups saved;
    float chanceOfAOverDraw;  // percentLevelsCorrectParamsA minus the draw
    Groups expected;
    bool groupA;
};

class GroupChoice : public ::testing::TestWithParam<GroupCase> {
protected:
    // The profile is static, so it is reset on both sides of a test and no group or chance passes
    // into the next one.
    void SetUp() override { lastwall::testing::ResetProfileStatics(); }
    void TearDown() override { lastwall::testing::ResetProfileStatics(); }
    engine::Runtime runtime_;
};

}  // namespace

TEST_P(GroupChoice, JoinsOrKeepsOneGroupAndReturnsItsList) {
    const GroupCase& c = GetParam();
    PlayerProfile::gameData = std::make_unique<PlrProfData>();
    PlayerProfile::gameData->abTests = c.saved;
    // A group is A when the draw is below the chance. For a draw d, an offset of 1 gives d < d + 1
    // and so A, while 0 gives d < d and so B. Offsets of -100 and 100 point a new draw at the
    // group the player is not in, which shows that the saved one wins.
    PlayerProfile::percentLevelsCorrectParamsA =
        static_cast<float>(NextDraw()) + c.chanceOfAOverDraw;

    const std::string list = PlayerProfile::GetRandomLevelsCorrectParams();

    EXPECT_EQ(list, c.groupA ? PlrRemoteSettings::levelsCorrectParamsString
                             : PlrRemoteSettings::levelsCorrectParamsStringB);
    // A record that holds both groups is cut down to the first one, so {B, A} becomes {B}.
    EXPECT_EQ(PlayerProfile::gameData->abTests, c.expected);
    // A second start keeps the group whatever it draws.
    PlayerProfile::percentLevelsCorrectParamsA = c.groupA ? 0.0f : 100.0f;
    // With a chance of 0 no draw from 0 up can join A, so a player of A who was drawn again would
    // change groups here.
    EXPECT_EQ(PlayerProfile::GetRandomLevelsCorrectParams(), list);
    EXPECT_EQ(PlayerProfile::gameData->abTests, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupChoice,
                         ::testing::Values(
                             // A draw of 49 against 50 % joins A; a draw of 50 joins B.
                             GroupCase{"NewPlayerDrawBelowTheChanceJoinsA", {}, 1, {kA}, true},
                             GroupCase{"NewPlayerDrawAtTheChanceJoinsB", {}, 0, {kB}, false},
                             GroupCase{"GroupAIsKept", {kA}, -100, {kA}, true},
                             GroupCase{"GroupBIsKept", {kB}, 100, {kB}, false},
                             GroupCase{"BothKeepTheFirstBA", {kB, kA}, 100, {kB}, false},
                             GroupCase{"BothKeepTheFirstAB", {kA, kB}, -100, {kA}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateAbTestsString, EveryGroupIsFollowedByAComma) {
    lastwall::testing::ResetProfileStatics();
    // The comma follows the last group too, and an empty list must clear the string that the call
    // before it left.
    PlayerProfile::UpdateAbTestsString({kA});
    EXPECT_EQ(PlayerProfile::abTestsStringParam, "levelsCorrectParamsA,");
    PlayerProfile::UpdateAbTestsString({});
    EXPECT_EQ(PlayerProfile::abTestsStringParam, "");
}

namespace {

struct FloatListCase {
    const char* name;
    std::string text;
    std::vector<float> expected;
    std::vector<std::string> errors;
};

class FloatList : public ::testing::TestWithParam<FloatListCase> {};

}  // namespace

TEST_P(FloatList, KeepsOneEntryPerNonEmptyPiece) {
    const FloatListCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(PlayerProfile::GetListFloatFromString(c.text), c.expected);
    // Errors are compared as a whole list, so one too many fails as well as one missing.
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, c.errors);
}

// In "1.5, 2 ,,x" the blanks around 2 are ignored, the empty piece is dropped without an entry or
// an error, and x becomes 0 with an error. A piece of one blank is not empty, so it counts as a
// bad number and keeps its place as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, FloatList,
    ::testing::Values(
        FloatListCase{"BlanksEmptyPiecesAndBadPieces",
                      "1.5, 2 ,,x",
                      {1.5f, 2.0f, 0.0f},
                      {"Failed to parse 'x' as float."}},
        FloatListCase{"Empty", "", {}, {}},
        FloatListCase{"SignsAndExponents", "-3,+4,1e2,2.5E-1", {-3.0f, 4.0f, 100.0f, 0.25f}, {}},
        FloatListCase{
            "ABlankPieceIsNotEmpty", "1, ", {1.0f, 0.0f}, {"Failed to parse ' ' as float."}},
        FloatListCase{"NoThousandsSeparatorsOrDecimalCommas",
                      "1 000;2",
                      {0.0f},
                      {"Failed to parse '1 000;2' as float."}}),
    [](const auto& info) { return std::string(info.param.name); });

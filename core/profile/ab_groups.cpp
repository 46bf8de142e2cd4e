/*
 * Assigns the player to one of two level-parameter groups and keeps that choice in the profile's
 * abTests list. GetRandomLevelsCorrectParams honours a stored group or draws one, and returns the
 * matching parameter string. ABTestsAddIfNotFound updates the list, and each change is saved and
 * copied into the comma-separated abTestsStringParam. A separate helper turns comma-separated text
 * into floats.
 */
#include <algorithm>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {

bool Holds(const std::vector<std::string>& list, AB_TESTS group) {
    return std::find(list.begin(), list.end(), platform::EnumName(group)) != list.end();
}

}  // namespace

std::string PlayerProfile::GetRandomLevelsCorrectParams() {
    std::vector<std::string>& groups = gameData->abTests;
    const auto a =
        std::find(groups.begin(), groups.end(), platform::EnumName(AB_TESTS::levelsCorrectParamsA));
    // Index 1 is left out so that the first of two stored groups wins: {A, B} stays with A here,
    // while {B, A} goes on and ends with B.
    if (a != groups.end() && a - groups.begin() != 1) {
        ABTestsAddIfNotFound(groups, AB_TESTS::levelsCorrectParamsA,
                             AB_TESTS::levelsCorrectParamsB);
        return levelsCorrectParamsString;
    }
    const int draw = engine::Random::Range(0, 100);
    // With a percentage of 30, draws 0 to 29 choose A and higher ones B. The strict comparison
    // means 0 percent does not choose A.
    if (percentLevelsCorrectParamsA > static_cast<float>(draw) &&
        !Holds(groups, AB_TESTS::levelsCorrectParamsB)) {
        ABTestsAddIfNotFound(groups, AB_TESTS::levelsCorrectParamsA,
                             AB_TESTS::levelsCorrectParamsB);
        return levelsCorrectParamsString;
    }
    ABTestsAddIfNotFound(groups, AB_TESTS::levelsCorrectParamsB, AB_TESTS::levelsCorrectParamsA);
    return levelsCorrectParamsStringB;
}

// Returns true only when itemCheck was already in the list; adding it now still returns false. If
// otherItem alone is present, the list stays unchanged.
bool PlayerProfile::ABTestsAddIfNotFound(std::vector<std::string>& list, AB_TESTS itemCheck,
                                         AB_TESTS otherItem) {
    if (Holds(list, itemCheck)) {
        engine::Log::Debug("ABTEST:: GET DATA FOR TESTname=", platform::EnumName(itemCheck));
        if (Holds(list, otherItem)) {
            // For a list holding just the pair, this drops the later entry: {A, B} becomes {A}.
            list.erase(list.begin() + 1);
            GameData_abTests(list);
            UpdateAbTestsString(list);
        }
        return true;
    }
    if (Holds(list, otherItem)) return false;
    list.emplace_back(platform::EnumName(itemCheck));
    GameData_abTests(list);
    UpdateAbTestsString(list);
    return false;
}

void PlayerProfile::GameData_abTests(const std::vector<std::string>& list) {
    gameData->abTests = list;
    SaveJson();
}

std::vector<float> PlayerProfile::GetListFloatFromString(const std::string& defaultString) {
    std::vector<float> values;
    size_t start = 0;
    while (start <= defaultString.size()) {
        size_t end = defaultString.find(',', start);
        if (end == std::string::npos) end = defaultString.size();
        const std::string piece = defaultString.substr(start, end - start);
        start = end + 1;
        // Empty pieces are skipped but unreadable ones become 0, so "1,,x,2" gives 1, 0, 2.
        if (piece.empty()) continue;
        std::optional<float> value = platform::ParseFloat(piece);
        if (!value) engine::Log::Error("Failed to parse '", piece, "' as float.");
        values.push_back(value.value_or(0.0f));
    }
    return values;
}

void PlayerProfile::UpdateAbTestsString(const std::vector<std::string>& list) {
    abTestsStringParam.clear();
    // Each name is followed by a comma, the last one too.
    for (const std::string& group : list) abTestsStringParam += group + ",";
    engine::Log::Debug("PlayerProfile::UpdateAbTestsString=", abTestsStringParam);
}

}  // namespace lastwall

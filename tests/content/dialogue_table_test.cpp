// The packaged dialogues the build imported from content/tables/dialoguesData.tsv, decrypted by
// an AES call of their own: every file the game asks for, every line in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/profile/profile_test_support.h"
#include "core/tables/scratch_runtime.h"
#include "support/build_paths.h"

namespace lastwall {
namespace {

namespace fs = std::filesystem;
// The resource folder the build filled, so the test reads what the game would load and not the
// source table.
const fs::path kPackaged = lastwall::testing::ResourceDir();

// An empty text is reported with the file's name without stopping the test. Parsing has exceptions
// turned off, so malformed text gives a discarded value, which the object check in the loop below
// catches.
nlohmann::json Decrypted(const fs::path& file) {
    const std::string json = testing::DecryptWithOpenSsl(testing::ReadText(file));
    EXPECT_FALSE(json.empty()) << file;
    return nlohmann::json::parse(json, nullptr, false);
}

TEST(DialogueTable, EveryDialogueFileHoldsItsLinesInSixteenLanguages) {
    // Files counted by level, to compare with the index file once the loop is done.
    std::map<int, int> perLevel;
    std::set<std::string> speakers;
    std::map<std::pair<int, int>, int> kinds;
    for (const auto& entry : fs::directory_iterator(kPackaged / "Dialogues")) {
        const std::string stem = entry.path().stem().string();
        // The index is no dialogue and has no lines of its own; it is read after the loop.
        if (stem == "dialogue0_ALL") continue;
        SCOPED_TRACE(stem);
        const nlohmann::json record = Decrypted(entry.path());
        ASSERT_TRUE(record.is_object());
        const int level = record["levelDialogue"];
        const int id = record["id"];
        // The name must agree with the record inside: level 3 with id 66 has to be dialogue3_66.
        EXPECT_EQ(stem, "dialogue" + std::to_string(level) + "_" + std::to_string(id));
        ++perLevel[level];
        kinds[{level, id}] = record["speakerType"];
        for (const auto& name : record["charactersUIOrderDialogueList"]) speakers.insert(name);
        ASSERT_FALSE(record["dialogueLines"].empty());
        for (const auto& line : record["dialogueLines"]) {
            const auto& texts = line["dialogueText"];
            // Stops here on a wrong size, because the checks below read indexes 0 to 16 directly.
            ASSERT_EQ(texts.size(), 17u) << "English, 15 translations and an empty Arabic";
            for (size_t i = 0; i < 16; ++i) EXPECT_FALSE(texts[i].get<std::string>().empty()) << i;
            EXPECT_EQ(texts[16], "");
        }
    }
    const nlohmann::json index = Decrypted(kPackaged / "Dialogues/dialogue0_ALL.txt");
    // Indexed by level number. An index too short for a level throws at the lookup and fails the
    // test.
    std::vector<int> counts = index["allDialogueList_dic"];
    for (const auto& [level, count] : perLevel) EXPECT_EQ(counts.at(level), count) << level;

    const std::vector<std::pair<int, int>> needed = {
        {0, 0},  {0, 1},  {0, 2},   {0, 3},   {1, 0},   {1, 1},   {2, 0},   {2, 1},
        {3, 0},  {3, 1},  {3, 2},   {3, 3},   {4, 0},   {4, 1},   {4, 2},   {3, 66},
        {6, 66}, {9, 66}, {10, 66}, {15, 66}, {19, 66}, {21, 66}, {27, 66}, {99, 66}};
    // Uses count, which adds nothing to the map. The lookups below would insert a missing key with
    // the value 0, the very kind expected of the opening story, so it is this loop that proves
    // that dialogue exists.
    for (const auto& key : needed) EXPECT_TRUE(kinds.count(key)) << key.first << "/" << key.second;
    for (const auto& hint : std::vector<std::pair<int, int>>{{0, 2}, {3, 2}, {4, 1}})
        EXPECT_EQ(kinds[hint], 2) << "a tutorial hint: " << hint.first << "/" << hint.second;
    EXPECT_EQ(kinds[std::make_pair(0, 0)], 0) << "the opening story";

    // Every speaker has a name plate text and its own portraits.
    const nlohmann::json locale = Decrypted(kPackaged / "Locale/loc0.txt");
    std::set<std::string> keys;
    for (const auto& entry : locale["localeTable"]) keys.insert(entry["key_name"]);
    // Without a minimum, an empty set of speakers would pass the loop below unchecked.
    EXPECT_GE(speakers.size(), 4u);
    for (const std::string& speaker : speakers) {
        EXPECT_TRUE(keys.count("_" + speaker + "_name")) << speaker;
        EXPECT_TRUE(fs::exists(kPackaged / "CharactersEmotions" / (speaker + "_neutral.png")))
            << speaker;
    }
}

}  // namespace
}  // namespace lastwall

#include "engine/core/file_replace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_dir.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A new file, a replaced file and one with a temporary file left by a killed write all end with
// the new text and no temporary file.
TEST(FileReplace, WritesTheNewTextWhateverWasThere) {
    lastwall::testing::TempDir folder;
    const auto file = folder / "gameData.json";
    ASSERT_EQ(engine::ReplaceFileAtomically(file.string(), "one"), std::nullopt);
    EXPECT_EQ(Read(file), "one");
    std::ofstream(folder / "gameData.json.tmp") << "half a save from a killed run, longer";
    ASSERT_EQ(engine::ReplaceFileAtomically(file.string(), "two"), std::nullopt);
    EXPECT_EQ(Read(file), "two");
    EXPECT_FALSE(std::filesystem::exists(folder / "gameData.json.tmp"));
}

// A write that cannot happen names the file and leaves the old one whole.
TEST(FileReplace, AFailureKeepsTheOldFile) {
    lastwall::testing::TempDir folder;
    const auto file = folder / "prefs.json";
    ASSERT_EQ(engine::ReplaceFileAtomically(file.string(), "old"), std::nullopt);
    std::filesystem::create_directory(folder / "prefs.json.tmp");  // the temporary cannot be made
    const auto failure = engine::ReplaceFileAtomically(file.string(), "new");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("prefs.json.tmp"), std::string::npos) << *failure;
    EXPECT_EQ(Read(file), "old");
    const auto missing = engine::ReplaceFileAtomically((folder / "no" / "x.json").string(), "x");
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("x.json"), std::string::npos) << *missing;
}

}  // namespace

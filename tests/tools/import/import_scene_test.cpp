#include "tools/import/import_scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tables/scratch_runtime.h"

namespace lastwall::importer {
namespace {

size_t FilesIn(const std::filesystem::path& folder) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.is_regular_file();
    return count;
}

// The whole tool scene on the design tables, as the build runs it.
TEST(ImportScene, TheDesignTablesImportWhole) {
    testing::ScratchRuntime scratch;
    RegisterImportScene(LASTWALL_SOURCE_DIR "/content/tables");
    scratch.runtime().LoadSceneNow(kImportSceneName);
    scratch.runtime().Step();
    EXPECT_TRUE(EveryImportSucceeded());
    EXPECT_EQ(FilesIn(scratch.resources() / "Weapons"), 6u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Boosters"), 14u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Defenders"), 11u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Units"), 11u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Levels"), 100u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Locale"), 1u);
    EXPECT_EQ(FilesIn(scratch.data() / "Resources" / "Levels"), 100u);
}

TEST(ImportScene, OneBrokenTableFailsTheImport) {
    testing::ScratchRuntime scratch;
    for (const auto& entry :
         std::filesystem::directory_iterator(LASTWALL_SOURCE_DIR "/content/tables")) {
        std::filesystem::copy(entry.path(), scratch.root() / entry.path().filename());
    }
    scratch.WriteFile("zombieData.tsv", "\n\nidUnit\n0\n");
    RegisterImportScene(scratch.root());
    scratch.runtime().LoadSceneNow(kImportSceneName);
    scratch.runtime().Step();
    EXPECT_FALSE(EveryImportSucceeded());
    EXPECT_EQ(FilesIn(scratch.resources() / "Weapons"), 6u) << "the other tables still import";
}

}  // namespace
}  // namespace lastwall::importer

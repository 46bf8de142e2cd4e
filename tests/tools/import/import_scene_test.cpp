#include "tools/import/import_scene.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/tables/scratch_runtime.h"
#include "engine/core/log.h"
#include "support/build_paths.h"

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
    RegisterImportScene(lastwall::testing::SourceDir() + "/content/tables");
    scratch.runtime().LoadSceneNow(kImportSceneName);
    scratch.runtime().Step();
    EXPECT_TRUE(EveryImportSucceeded());
    EXPECT_EQ(FilesIn(scratch.resources() / "Weapons"), 6u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Boosters"), 14u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Defenders"), 11u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Units"), 11u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Levels"), 100u);
    EXPECT_EQ(FilesIn(scratch.resources() / "Locale"), 1u);
    EXPECT_EQ(FilesIn(scratch.resources() / "RoomLevels"), 164u);
    EXPECT_EQ(FilesIn(scratch.data() / "Resources" / "Levels"), 100u);
}

TEST(ImportScene, OneBrokenTableFailsTheImport) {
    testing::ScratchRuntime scratch;
    for (const auto& entry :
         std::filesystem::directory_iterator(lastwall::testing::SourceDir() + "/content/tables")) {
        std::filesystem::copy(entry.path(), scratch.root() / entry.path().filename());
    }
    scratch.WriteFile("zombieData.tsv", "\n\nidUnit\n0\n");
    RegisterImportScene(scratch.root());
    scratch.runtime().LoadSceneNow(kImportSceneName);
    scratch.runtime().Step();
    EXPECT_FALSE(EveryImportSucceeded());
    EXPECT_EQ(FilesIn(scratch.resources() / "Weapons"), 6u) << "the other tables still import";
}

// Record folders the importers must write into, each blocked by a plain file of its name: the
// import that writes there stops with an error naming the file and the reason, the others go on.
TEST(ImportScene, ARecordThatCannotBeWrittenFailsItsImport) {
    struct Case {
        const char* blocked;
        const char* importer;
        const char* file;
    } cases[] = {
        {"resources/Weapons", "ReadCVSWeapon", "resources/Weapons/weapon0.txt"},
        {"data/Resources/Levels", "ReadCVS", "data/Resources/Levels/level1.jsonConfig"},
    };
    for (const Case& c : cases) {
        testing::ScratchRuntime scratch;
        scratch.WriteFile(c.blocked, "a plain file");
        engine::LogCapture log;
        RegisterImportScene(lastwall::testing::SourceDir() + "/content/tables");
        scratch.runtime().LoadSceneNow(kImportSceneName);
        scratch.runtime().Step();
        EXPECT_FALSE(EveryImportSucceeded()) << c.blocked;
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error,
                         std::string(c.importer) + ":: import stopped: cannot write the file " +
                             (scratch.root() / c.file).string() + ": cannot make the folder " +
                             (scratch.root() / c.blocked).string() + ": "))
            << c.blocked;
        EXPECT_EQ(FilesIn(scratch.resources() / "Boosters"), 14u) << c.blocked;
    }
}

TEST(ImportTool, ExitsWithOneWhenARecordCannotBeWritten) {
    testing::ScratchRuntime scratch;
    scratch.WriteFile("out/Units", "a plain file");
    const std::string output = (scratch.root() / "output.txt").string();
    const std::string command = lastwall::testing::BinaryDir() + "/lastwall-import --tables " +
                                lastwall::testing::SourceDir() + "/content/tables --out " +
                                (scratch.root() / "out").string() + " --data-dir " +
                                (scratch.root() / "data").string() + " > " + output + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string printed = scratch.ReadFile("output.txt");
    EXPECT_NE(printed.find("cannot write the file " + (scratch.root() / "out/Units/unit").string()),
              std::string::npos)
        << printed;
}

}  // namespace
}  // namespace lastwall::importer

/*
 * Runs the import of the design tables in two ways: as a scene inside the test process, judged by
 * EveryImportSucceeded and the number of record files, and as the lastwall-import program, judged
 * by its exit code and its two output streams. The scene tests register the scene with a tables
 * folder, load it by name and step one frame, in that order, before they look at results. The
 * failure tests spoil one table or block one output folder at a time. The program is started from
 * BinaryDir, so it must be built before these tests run.
 */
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

// Counts the plain files directly in the folder and does not enter subfolders. A missing folder
// makes directory_iterator throw, so it ends the test with an exception and not with a count of 0.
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
    // Levels are written twice, among the resources and under the data folder, and both places
    // must hold the full 100.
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
        // Starts before the scene is loaded, so that the errors of its first frame are captured.
        engine::LogCapture log;
        RegisterImportScene(lastwall::testing::SourceDir() + "/content/tables");
        scratch.runtime().LoadSceneNow(kImportSceneName);
        scratch.runtime().Step();
        EXPECT_FALSE(EveryImportSucceeded()) << c.blocked;
        // The text compared ends with a colon, which leaves the reason after it open to any
        // wording.
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error,
                         std::string(c.importer) + ":: import stopped: cannot write the file " +
                             (scratch.root() / c.file).string() + ": cannot make the folder " +
                             (scratch.root() / c.blocked).string() + ": "))
            << c.blocked;
        EXPECT_EQ(FilesIn(scratch.resources() / "Boosters"), 14u) << c.blocked;
    }
}

// The tool run as the build runs it, over a scratch folder: its exit code and what it printed.
struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

// Starts the program through the shell, waits for its end and reads both streams back from files
// in the scratch root. The paths stand unquoted in the command, so they must hold no spaces or
// shell signs.
ToolRun RunTool(const testing::ScratchRuntime& scratch, const std::string& arguments) {
    const std::string command = lastwall::testing::BinaryDir() + "/lastwall-import " + arguments +
                                " > " + (scratch.root() / "out.txt").string() + " 2> " +
                                (scratch.root() / "err.txt").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which WEXITSTATUS takes the code when WIFEXITED
    // holds. Any other end, such as by a signal, becomes -1 and so equals neither of the codes 0
    // and 1 that the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.ReadFile("out.txt"),
            scratch.ReadFile("err.txt")};
}

// Sends records and data to out/ and data/ of the scratch root, so runs do not meet in one folder;
// only the tables folder is the caller's choice.
std::string Folders(const testing::ScratchRuntime& scratch, const std::string& tables) {
    return "--tables " + tables + " --out " + (scratch.root() / "out").string() + " --data-dir " +
           (scratch.root() / "data").string();
}

// The 162 generated and 2 hand-made rooms add up to the 164 written, the number of files the scene
// test counts in RoomLevels. The whole output is compared, so one more printed line fails the
// test.
TEST(ImportTool, ACleanRunPrintsItsOneSummaryLine) {
    testing::ScratchRuntime scratch;
    const ToolRun run =
        RunTool(scratch, Folders(scratch, lastwall::testing::SourceDir() + "/content/tables"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "lastwall-import: room levels: 164 written (162 generated, 2 hand-made), 164 "
              "checked, 0 failed\n");
    EXPECT_EQ(run.err, "");
}

TEST(ImportTool, AWordInANumberColumnExitsWithOneNamingTheCell) {
    testing::ScratchRuntime scratch;
    const std::filesystem::path tables = scratch.root() / "tables";
    // Without options this makes the target folder and copies the files directly in it, leaving
    // out subfolders.
    std::filesystem::copy(lastwall::testing::SourceDir() + "/content/tables", tables);
    std::string weapons = scratch.ReadFile("tables/weaponData.tsv");
    const std::string pistol = "0\t_weaponPistol\t_weaponPistolDesc\tPistol\t1\t0\t0\t0\t25\t";
    ASSERT_NE(weapons.find(pistol), std::string::npos);
    weapons.replace(weapons.find(pistol), pistol.size(),
                    "0\t_weaponPistol\t_weaponPistolDesc\tPistol\t1\t0\t0\t0\tabc\t");
    scratch.WriteFile("tables/weaponData.tsv", weapons);
    const ToolRun run = RunTool(scratch, Folders(scratch, tables.string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("ReadCVSWeapon:: import stopped: table \"" +
                           (tables / "weaponData.tsv").string() +
                           "\" line 6, column \"damage\": \"abc\" is not a whole number"),
              std::string::npos)
        << run.err;
}

TEST(ImportTool, ExitsWithOneWhenARecordCannotBeWritten) {
    testing::ScratchRuntime scratch;
    scratch.WriteFile("out/Units", "a plain file");
    const ToolRun run =
        RunTool(scratch, Folders(scratch, lastwall::testing::SourceDir() + "/content/tables"));
    EXPECT_EQ(run.exitCode, 1);
    // The file name is compared only up to "unit", so the number of the record that fails first
    // does not matter.
    EXPECT_NE(run.err.find("cannot write the file " + (scratch.root() / "out/Units/unit").string()),
              std::string::npos)
        << run.err;
}

TEST(ImportTool, HelpPrintsTheUsageAndExitsWithZero) {
    testing::ScratchRuntime scratch;
    const ToolRun run = RunTool(scratch, "--help");
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // output begins with the usage text.
    EXPECT_EQ(run.out.rfind("usage: lastwall-import [--tables DIR]", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("--help"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace lastwall::importer

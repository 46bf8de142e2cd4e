/*
 * Takes the key-value store through a write, a restart and a damaged file, each time in a
 * temporary folder. A restart is a second runtime on the same folder, built after the first has
 * gone out of scope. It has to read the values back from prefs.json.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "support/temp_dir.h"

using namespace engine;
using lastwall::testing::TempDir;

TEST(Prefs, ValuesSurviveARestartAndWritesAreAtomic) {
    TempDir dir;
    {
        Runtime runtime({.dataDir = dir.str()});
        Prefs::SetInt("EnergyCount", 7);
        Prefs::SetFloat("Volume", 0.25f);
        Prefs::SetString("savedDate", "12/26/2026 05:00:00");
        Prefs::SetInt("Doomed", 1);
        // Deleted before anything is written, so the key must not turn up after the restart.
        Prefs::DeleteKey("Doomed");
        runtime.Step();  // written at the end of the frame
        EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    }
    Runtime runtime({.dataDir = dir.str()});
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("savedDate"), "12/26/2026 05:00:00");
    EXPECT_FALSE(Prefs::HasKey("Doomed"));
    EXPECT_EQ(Prefs::GetInt("Missing", 42), 42);
    EXPECT_EQ(Prefs::GetInt("Volume", -1), -1);  // a key of another type reads the fallback
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("EnergyCount"));
}

TEST(Prefs, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    { std::ofstream(dir / "prefs.json") << "{ not json"; }
    // The capture has to exist before the runtime, which reads the file and logs the error while
    // it is being constructed.
    LogCapture log;
    Runtime runtime({.dataDir = dir.str()});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));
    EXPECT_FALSE(Prefs::HasKey("EnergyCount"));
    bool movedAside = false;
    // The file name goes on after a known prefix, so the folder is searched for it.
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        movedAside |= entry.path().filename().string().starts_with("prefs.json.corrupt-");
    EXPECT_TRUE(movedAside);
    // Setting the damaged file aside must leave the store able to write a new one.
    Prefs::SetInt("EnergyCount", 3);
    Prefs::Save();
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
}

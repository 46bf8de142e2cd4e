// A start with a resource folder that does not hold the packaged resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/build_paths.h"
#include "support/game_run.h"

namespace fs = std::filesystem;
using lastwall::testing::GameRun;

// A missing folder, an empty one and one that lacks a single part of the package are each refused
// before anything loads: one error line naming the folder, exit 2.
TEST(PackagedResources, AFolderWithoutThePackageIsRefusedAtTheStart) {
    struct Case {
        const char* name;
        const char* left_out;  // the one part of the build's folder not linked in; null: none
    };
    const Case cases[] = {{"missing", nullptr}, {"empty", nullptr}, {"no-sounds", "Sounds"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        const fs::path folder = run.folder / c.name;
        if (std::string(c.name) != "missing") fs::create_directories(folder);
        if (c.left_out)
            for (const auto& entry : fs::directory_iterator(lastwall::testing::ResourceDir()))
                if (entry.path().filename() != c.left_out)
                    fs::create_symlink(entry.path(), folder / entry.path().filename());
        const int status = run.Start("env -u DISPLAY", "--headless --resources " + folder.string());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string out = run.Output();
        EXPECT_EQ(
            out.rfind("[error] lastwall: " + folder.string() + " is not a packaged resource folder",
                      0),
            0u)
            << out;
        EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
        EXPECT_FALSE(fs::exists(run.shot()));
    }
}

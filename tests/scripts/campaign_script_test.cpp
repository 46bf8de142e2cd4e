#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/build_paths.h"
#include "support/temp_dir.h"

// Without a game in its build folder the campaign says in one line what to build, exit 2, and
// starts nothing.
TEST(CampaignScript, WithoutABuildItSaysWhatToBuild) {
    lastwall::testing::TempDir empty;
    const std::string command = "LASTWALL_BUILD=" + empty.str() + " " +
                                lastwall::testing::SourceDir() + "/scripts/campaign.sh 1 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(out, "campaign: no game at " + empty.str() +
                       "/lastwall; build it first: " + "scripts/build.sh " + empty.str() + "\n");
}

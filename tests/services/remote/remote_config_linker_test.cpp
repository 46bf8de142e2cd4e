/*
 * Checks the comma-separated tuning texts of a default-constructed RemoteConfigLinker against
 * fixed values and the built-in PlrRemoteSettings text. Each text is split into entries, so a
 * difference can be pinned to its position in the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/plr_remote_settings.h"
#include "services/remote/remote_config_linker.h"

namespace {
// Empty pieces are kept, so positions stay true: "a,,b" gives three entries, and an empty text
// gives one empty entry.
std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t end; (end = text.find(',', start)) != std::string::npos; start = end + 1)
        entries.push_back(text.substr(start, end - start));
    entries.push_back(text.substr(start));
    return entries;
}
}  // namespace

// The design-time copy differs from the built-in texts only where it is meant to.
TEST(RemoteConfigLinker, ItsTextsDifferFromTheBuiltInOnesOnlyWhereMeant) {
    const lastwall::RemoteConfigLinker linker;
    EXPECT_EQ(linker.versionRemoteSettings, "222");
    EXPECT_EQ(linker.levelsCorrectParamsString, linker.levelsCorrectParamsStringB);
    const std::vector<std::string> list = Entries(linker.levelsCorrectParamsString);
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 6),
              (std::vector<std::string>{"1.7", "1.7", "1.5", "1.5", "1.3", "1.5"}));
    EXPECT_EQ(list[19], "1.1");
    for (size_t i = 20; i < list.size(); ++i) EXPECT_EQ(list[i], "1") << i;

    std::vector<std::string> helmet =
        Entries(lastwall::RemoteConfigLinker::levelsHelmetCorrectParamsString());
    const std::vector<std::string> builtIn =
        Entries(lastwall::PlrRemoteSettings::levelsHelmetCorrectParamsString);
    ASSERT_EQ(helmet.size(), builtIn.size());
    EXPECT_EQ(std::vector<std::string>(helmet.begin() + 1, helmet.begin() + 6),
              (std::vector<std::string>{"15", "12", "8", "10", "6"}));
    // Overwriting the five entries that are meant to differ with the built-in ones leaves lists
    // that must match completely, which covers entry 0 and everything from 6 on.
    std::copy(builtIn.begin() + 1, builtIn.begin() + 6, helmet.begin() + 1);
    EXPECT_EQ(helmet, builtIn);
}

#pragma once

#include <string>

namespace lastwall {

// A design-time record that repeats the defaults of the remote settings for the people who edit
// the remote configuration; the game reads none of it. Its difficulty texts (one text for both
// groups) and helmet text differ from the built-in ones; every other default is the one of
// PlrRemoteSettings.
struct RemoteConfigLinker {
    static const std::string& DifficultyList();
    static const std::string& levelsHelmetCorrectParamsString();

    std::string levelsCorrectParamsString = DifficultyList();
    std::string levelsCorrectParamsStringB = DifficultyList();
    std::string versionRemoteSettings = "222";
};

}  // namespace lastwall

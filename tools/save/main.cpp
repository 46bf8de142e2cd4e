// lastwall-save: writes the save of a returning player into a data folder, so that a run (the
// scripts of tests/data that start at the home screen, a look at the shop) begins at the home
// screen instead of the first start's road.
//
//   lastwall-save --data-dir DIR [--levels N] [--coins N] [--gems N] [--pistol-level N]
//
// The file is the game's own save, integrity line included; an existing one is replaced.

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/plr_prof_save_manager.h"
#include "engine/engine.h"
#include "platform/text/number_text.h"
#include "tools/save/returning_player.h"

namespace {

constexpr const char* kUsage =
    "usage: lastwall-save --data-dir DIR [--levels N] [--coins N] [--gems N] [--pistol-level N]\n"
    "  --data-dir DIR    the game's data folder to write gameData.json into\n"
    "  --levels N        defence levels passed, 5 to 100 (default 7; below 5 the home screen\n"
    "                    starts a level or a lesson by itself)\n"
    "  --coins N         coins, 0 or more (default 20000)\n"
    "  --gems N          gems, 0 or more (default 0)\n"
    "  --pistol-level N  the starting pistol's upgrade level, 0 to 6 (default 0; the shop's\n"
    "                    weapon cards scroll from 1 on)\n";

struct SaveOptions {
    std::string dataDir;
    int levels = 7, coins = 20000, gems = 0, pistolLevel = 0;
};

// A whole-number option and the values it takes.
struct NumberOption {
    const char* name;
    int SaveOptions::*value;
    int least, most;
};
constexpr NumberOption kNumberOptions[] = {{"--levels", &SaveOptions::levels, 5, 100},
                                           {"--coins", &SaveOptions::coins, 0, INT32_MAX},
                                           {"--gems", &SaveOptions::gems, 0, INT32_MAX},
                                           {"--pistol-level", &SaveOptions::pistolLevel, 0, 6}};

// Empty when the arguments read; otherwise what is wrong with them.
std::string ReadArguments(const std::vector<std::string>& arguments, SaveOptions& options) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) return name + " needs a value";
        const std::string& value = arguments[++i];
        if (name == "--data-dir") {
            options.dataDir = value;
            continue;
        }
        const NumberOption* option = nullptr;
        for (const NumberOption& known : kNumberOptions)
            if (name == known.name) option = &known;
        if (!option) return "unknown option " + name;
        const std::optional<int> number = platform::ParseInt(value);
        if (!number || *number < option->least || *number > option->most)
            return name + " takes a whole number from " + std::to_string(option->least) + " to " +
                   std::to_string(option->most) + ", not " + value;
        options.*option->value = *number;
    }
    if (options.dataDir.empty()) return "--data-dir is missing";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    SaveOptions options;
    if (const std::string problem =
            ReadArguments(std::vector<std::string>(argv + 1, argv + argc), options);
        !problem.empty()) {
        std::cerr << "lastwall-save: " << problem << "\n" << kUsage;
        return 2;
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    engine::Runtime runtime({.dataDir = options.dataDir});
    lastwall::PlrProfData record = lastwall::ReturningPlayer(options.levels);
    record.Coins = options.coins;
    record.Gems = options.gems;
    record.playerWeapons[0].itemUpLevel = options.pistolLevel;
    if (!lastwall::PlrProfSaveManager::SaveJsonData(record)) return 1;
    std::cout << "lastwall-save: " << lastwall::PlrProfSaveManager::path << ": " << options.levels
              << " levels passed, " << options.coins << " coins, " << options.gems
              << " gems, the pistol at level " << options.pistolLevel << "\n";
    return 0;
}

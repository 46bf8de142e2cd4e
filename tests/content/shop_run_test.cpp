// The shop in runs of the game program, driven by the scripts in tests/data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/build_paths.h"
#include "support/game_run.h"

namespace {

// The save the scripts need, as the README has it made: 7 levels passed, 20000 coins, the
// pistol at upgrade level `pistolLevel`.
void WriteShopSave(const std::filesystem::path& data, int pistolLevel = 0) {
    const std::string command = lastwall::testing::BinaryDir() + "/lastwall-save --data-dir " +
                                data.string() + " --levels 7 --coins 20000 --pistol-level " +
                                std::to_string(pistolLevel) + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

nlohmann::json SavedRecord(const std::filesystem::path& data) {
    std::ifstream save(data / "gameData.json");
    std::string line;
    std::getline(save, line);
    return nlohmann::json::parse(line);
}

const std::string kScripts = lastwall::testing::SourceDir() + "/tests/data/";

}  // namespace

TEST(ShopRun, TheBuyingScriptLeavesItsPurchasesInTheSaveAndTheEvents) {
    lastwall::testing::GameRun run;
    const auto data = run.folder / "data";
    WriteShopSave(data);
    ASSERT_EQ(run.Start("", "--headless --input " + kScripts + "shop-buy.input", 900), 0)
        << run.Output();
    const nlohmann::json saved = SavedRecord(data);
    EXPECT_EQ(saved["playerWeapons"][1]["itemId"], 1);
    EXPECT_EQ(saved["playerWeapons"][1]["slotId"], 1);
    EXPECT_EQ(saved["weaponSlots"][1]["itemIdSlot"], 1);
    EXPECT_EQ(saved["playerBoosters"][0]["ammoCount"], 4);
    // The Uzi 500, the grenade 200, its upgrade 200 and one charge 41.
    EXPECT_EQ(saved["Coins"], 20000 - 500 - 200 - 200 - 41);
    std::multiset<std::string> events;
    std::string uziItem;
    std::ifstream log(data / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        events.insert(event["event"]);
        if (event["event"] == "qn10_Weapon1_Buy") uziItem = event["parameters"]["qn_idItem"];
    }
    EXPECT_EQ(uziItem, "1");
    for (const char* name :
         {"qn10_Weapon1_Buy", "qn8_Booster1_Buy", "qn8_Booster4_BuyAmmo", "qn12_openWinShopGuns",
          "qn12_openWinShopBoosters", "qn12_openWinShopDefenders", "qn12_openWinShopCoins"})
        EXPECT_EQ(events.count(name), 1u) << name;
}

TEST(ShopRun, TheShopOpensOnItsWeaponsTabInTheWindow) {
    lastwall::testing::GameRun run;
    WriteShopSave(run.folder / "data");
    ASSERT_EQ(
        run.Start(lastwall::testing::XvfbPrefix(), "--input " + kScripts + "open-shop.input", 300),
        0)
        << run.Output();
    EXPECT_GT(lastwall::testing::DistinctColours(run.shot()), 40);
}

// In an 800 x 600 window the wheel over the weapon cards moves their row (once the pistol has
// had its first upgrade) to its end.
TEST(ShopRun, TheWheelMovesTheWeaponCardsInALetterboxedWindow) {
    lastwall::testing::GameRun run;
    WriteShopSave(run.folder / "data", 1);
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix(),
                        "--window-size 800x600 --input " + kScripts + "shop-wheel.input", 240),
              0)
        << run.Output();
    EXPECT_NE(run.LogFile().find("ScrollRect:: the wheel moved Cards to 1,0"), std::string::npos);
}

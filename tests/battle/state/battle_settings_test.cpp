// Remote values the battle cannot use read as safe values, each with a warning.
#include <gtest/gtest.h>

#include "battle/state/battle_settings.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/log.h"

using namespace lastwall;

TEST(BattleSettings, UnusableRemoteValuesReadAsSafeOnesWithAWarning) {
    struct Case {
        const char* name;
        // Points at the static setting itself, so the loop can overwrite it and put it back.
        int* setting;
        int value;
        int (*read)();
        int want;
    };
    // Zero is a usable price and is kept, but not a usable energy maximum, which becomes 1.
    const Case cases[] = {
        {"a negative gem price", &PlrRemoteSettings::healthPriceByGems, -1,
         BattleSettings::ContinueGemPrice, 15},
        {"a gem price of 0", &PlrRemoteSettings::healthPriceByGems, 0,
         BattleSettings::ContinueGemPrice, 0},
        {"an energy maximum of 0", &PlrRemoteSettings::MaxEnergy, 0, BattleSettings::MaxEnergy, 1},
        {"a negative level price", &PlrRemoteSettings::energyPriceForLevel, -2,
         BattleSettings::LevelEnergyPrice, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings outlive the test. A failed EXPECT does not return, so the value is restored
        // even then.
        const int saved = *c.setting;
        *c.setting = c.value;
        engine::LogCapture log;
        EXPECT_EQ(c.read(), c.want);
        // A warning is expected exactly when the value was replaced: -1 read as 15 warns, 0 read
        // as 0 does not.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "cannot be used"), c.want != c.value);
        *c.setting = saved;
    }
    // Percentages are held within 1 to 100, so 0 gives 1 and 150 gives 100.
    for (auto [percent, want] : {std::pair{0, 1}, {40, 40}, {150, 100}, {-5, 1}})
        EXPECT_EQ(BattleSettings::ContinuePercent(percent), want) << percent;
}

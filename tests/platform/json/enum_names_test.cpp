/*
 * Checks the conversion between enum values and their names, for a scoped and an unscoped enum
 * that are declared here and registered with LASTWALL_ENUM_NAMES. Values without a name turn into
 * their number as text, but the way back accepts exact names only.
 */
#include "platform/json/enum_names.h"

#include <gtest/gtest.h>

#include <string>

namespace rewards {
enum class TYPE_REWARD { NONE, ADD_COINS_FROM_ADS, DOUBLE_COINS, ADD_ENERGY_FROM_ADS };
LASTWALL_ENUM_NAMES(TYPE_REWARD, NONE, ADD_COINS_FROM_ADS, DOUBLE_COINS, ADD_ENERGY_FROM_ADS)

enum DIALOGUE_SEAKER_TYPE { _Story, _AllDialogue, _Tutorial };
LASTWALL_ENUM_NAMES(DIALOGUE_SEAKER_TYPE, _Story, _AllDialogue, _Tutorial)
}  // namespace rewards

namespace {

using rewards::DIALOGUE_SEAKER_TYPE;
using rewards::TYPE_REWARD;

static_assert(platform::EnumCount<TYPE_REWARD>() == 4);
static_assert(platform::EnumCount<DIALOGUE_SEAKER_TYPE>() == 3);

TEST(EnumNames, NamesEveryValue) {
    EXPECT_EQ(platform::EnumName(TYPE_REWARD::NONE), "NONE");
    EXPECT_EQ(platform::EnumName(TYPE_REWARD::DOUBLE_COINS), "DOUBLE_COINS");
    EXPECT_EQ(platform::EnumName(TYPE_REWARD::ADD_ENERGY_FROM_ADS), "ADD_ENERGY_FROM_ADS");
    EXPECT_EQ(platform::EnumName(rewards::_Tutorial), "_Tutorial");
}

TEST(EnumNames, ValuesWithoutANameGiveTheirNumber) {
    EXPECT_EQ(platform::EnumName(static_cast<TYPE_REWARD>(17)), "17");
    // The named values run from 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(platform::EnumName(static_cast<TYPE_REWARD>(4)), "4");
    EXPECT_EQ(platform::EnumName(static_cast<TYPE_REWARD>(-1)), "-1");
}

TEST(EnumNames, NumberTextsStayValid) {
    // EnumName returns a view that owns nothing, so the text behind it has to outlive the call.
    // The loop asks for 159 other numbers, and the first view must still read "40" afterwards.
    const std::string_view first = platform::EnumName(static_cast<TYPE_REWARD>(40));
    for (int i = 41; i < 200; ++i) platform::EnumName(static_cast<TYPE_REWARD>(i));
    EXPECT_EQ(first, "40");
    // The same address shows that the stored text is reused for a repeated number.
    EXPECT_EQ(platform::EnumName(static_cast<TYPE_REWARD>(40)).data(), first.data());
}

TEST(EnumNames, FindsValuesByExactName) {
    EXPECT_EQ(platform::EnumFromName<TYPE_REWARD>("DOUBLE_COINS"), TYPE_REWARD::DOUBLE_COINS);
    EXPECT_EQ(platform::EnumFromName<TYPE_REWARD>("NONE"), TYPE_REWARD::NONE);
    EXPECT_EQ(platform::EnumFromName<DIALOGUE_SEAKER_TYPE>("_Story"), rewards::_Story);
    // Case and spaces count, a number is not read even if a value has it, and a name from another
    // enum is unknown.
    for (const char* name : {"", "double_coins", " NONE", "NONE ", "2", "_Tutorial"}) {
        EXPECT_FALSE(platform::EnumFromName<TYPE_REWARD>(name).has_value()) << name;
    }
}

}  // namespace

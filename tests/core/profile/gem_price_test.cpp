/*
 * Checks the gem price of a number of coins at both edges of each price band. A gem buys more
 * coins in a higher band, so the price drops at a border: 499 coins cost 11 gems but 500 cost 10.
 * The price is at least 1, even for zero or negative coins.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/profile/player_profile.h"

using lastwall::PlayerProfile;

namespace {

struct GemCase {
    int coins;
    int gems;
};

class GemPrice : public ::testing::TestWithParam<GemCase> {};

}  // namespace

TEST_P(GemPrice, FollowsTheCoinBands) {
    EXPECT_EQ(PlayerProfile::GetPriceForGemForCoins(GetParam().coins), GetParam().gems)
        << GetParam().coins << " coins";
}

INSTANTIATE_TEST_SUITE_P(
    Bands, GemPrice,
    ::testing::Values(GemCase{-500, 1}, GemCase{0, 1}, GemCase{45, 1}, GemCase{46, 1},
                      GemCase{90, 2}, GemCase{499, 11}, GemCase{500, 10}, GemCase{999, 19},
                      GemCase{1000, 17}, GemCase{9999, 172}, GemCase{10000, 153},
                      GemCase{24999, 384}, GemCase{25000, 333}, GemCase{49999, 666},
                      GemCase{50000, 616}, GemCase{149999, 1847}, GemCase{150000, 1771},
                      GemCase{349999, 4132}, GemCase{350000, 3911}, GemCase{749999, 8380},
                      GemCase{750000, 7895}, GemCase{1499999, 15789}, GemCase{1500000, 15000},
                      // 1500050 / 100 = 15000.5: halves go to the even neighbour.
                      GemCase{1500050, 15000}, GemCase{1500150, 15002}),
    [](const auto& info) {
        // Test names may not contain a minus sign, so -500 becomes "Minus500".
        const int coins = info.param.coins;
        return (coins < 0 ? "Minus" : "") + std::to_string(coins < 0 ? -coins : coins);
    });

#include <array>

#include "core/profile/player_profile.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {

// Coin bands of the coin exchange: from `minCoins` on, gems = coins / divisor. The small bands
// divide whole numbers; the large ones divide in single precision and round halves to even.
struct GemBand {
    int minCoins;
    int wholeDivisor;
    float divisor;
};
constexpr std::array<GemBand, 10> kBands = {{
    {1500000, 0, 100.0f},
    {750000, 0, 95.0f},
    {350000, 0, 89.5f},
    {150000, 0, 84.7f},
    {50000, 0, 81.2f},
    {25000, 75, 0},
    {10000, 65, 0},
    {1000, 58, 0},
    {500, 50, 0},
    {46, 45, 0},
}};

}  // namespace

int PlayerProfile::GetPriceForGemForCoins(int needCoins) {
    for (const GemBand& band : kBands) {
        if (needCoins < band.minCoins) continue;
        if (band.wholeDivisor > 0) return needCoins / band.wholeDivisor;
        return platform::RoundToIntHalfEven(static_cast<float>(needCoins) / band.divisor);
    }
    return 1;
}

}  // namespace lastwall

#pragma once

#include <functional>

#include "core/analytics/gameplay_values.h"

namespace engine {
class Component;
}

namespace lastwall {

// The home scene's currency windows as the shop's cards and slots open them. The home scene
// binds them when it builds its windows; unbound, the request is logged and nothing opens.
struct ShopWindows {
    // Runs the coins-for-gems window's opening routine on `caller` with the missing coins.
    static inline std::function<void(engine::Component& caller, int needCoins)>
        openNeedCoinsWin_buyForGems;
    static inline std::function<void(int needGems, NEED_GEMS_FOR needGemsFor)> openWinNeedGems;

    // Both play the not-enough-coins sound first.
    static void OpenNeedCoins(engine::Component& caller, int needCoins);
    static void OpenNeedGems(int needGems, NEED_GEMS_FOR needGemsFor);
};

}  // namespace lastwall

/*
 * Turns a shortage of coins or gems into a sound, a log line and a call to the window routine
 * bound for it.
 */
#include "home/shop/shop_windows.h"

#include "core/audio/sound_manager.h"
#include "engine/core/log.h"

namespace lastwall {

void ShopWindows::OpenNeedCoins(engine::Component& caller, int needCoins) {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundNotEnoughCoin);
    engine::Log::Debug("Shop:: need coins ", needCoins);
    // Calling an empty std::function throws, so the binding is tested first. Without one the
    // player still hears the sound, and the missing amount goes to the log.
    if (!openNeedCoinsWin_buyForGems) {
        engine::Log::Warning("Shop:: no coins-for-gems window in this scene; ", needCoins,
                             " coins missing");
        return;
    }
    openNeedCoinsWin_buyForGems(caller, needCoins);
}

void ShopWindows::OpenNeedGems(int needGems, NEED_GEMS_FOR needGemsFor) {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundNotEnoughCoin);
    engine::Log::Debug("Shop:: need gems ", needGems);
    if (!openWinNeedGems) {
        engine::Log::Warning("Shop:: no need-gems window in this scene; ", needGems,
                             " gems missing");
        return;
    }
    openWinNeedGems(needGems, needGemsFor);
}

}  // namespace lastwall

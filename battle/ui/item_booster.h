#pragma once

#include <memory>

#include "core/profile/player_items.h"
#include "core/tables/booster_data.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace lastwall {

// A booster's current and next-level parameters, worked out from its catalogue curves and the
// player's record; the battle's bombs and the shop's booster card read them.
struct CurrParamItemBooster {
    int priceAmmo = 0;  // one charge
    int damage = 0;
    int damageNext = 0;
    int priceUpgrade = 0;
    int priceUpgradeNext = 0;
    int countLevelsUpgrade = 0;
    int countMax = 0;  // charge limit
    int countMaxNext = 0;
    float damageRate = 0;
    float damagePerTime = 0;
    float damagePerTimeNext = 0;
    float duration = 0;
    float durationNext = 0;
    int defaultAmmo = 0;
};

// A booster on the battlefield (the base of the thrown bombs): on its first frame it reads its
// catalogue record and the player's record by `idItem` and works out its parameters.
// The parameter rules are static. Powers are taken in single precision; a curve value that is
// not finite (0 to a negative power, an overflow) saturates with a warning, and a NaN reads 0.
class ItemBooster : public engine::Component {
public:
    // A sound clip at its own volume.
    struct SfxSoundClass {
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 1;
    };

    BoosterData itemInfo;
    PlayerBooster playerItemInfo;
    CurrParamItemBooster CurrParamItem;
    SfxSoundClass sfxSoundObj;
    int idItem = 0;

    void Start() override;

    static CurrParamItemBooster UpdateCurrParam(const BoosterData& itemInfo,
                                                const PlayerBooster& playerItemInfo);
    // 0 when pow is 0, else param to the power pow, truncated toward zero.
    static int GetIntPowParam(int param, float pow);
    // 0 when pow is 0, else param to the power pow.
    static float GetFloatPowParam(int param, float pow);
};

}  // namespace lastwall

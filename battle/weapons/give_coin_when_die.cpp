/*
 * Rolls what a fallen enemy leaves and places it on the field. A roll picks a band from the remote
 * chances, the band picks a coin amount or an owned item, and SetBonus takes a pooled drop, fills
 * it in and moves it to where the player can reach it. The item bands fall back to coins when the
 * player owns too little, so the paths that yield a drop meet in SetBonus. The owned lists and the
 * remote settings are read afresh on each roll.
 */
#include "battle/weapons/give_coin_when_die.h"

#include <algorithm>
#include <cmath>

#include "battle/state/game_manager.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"

namespace lastwall {

namespace {
// Each next entry of a drop list is this much as likely as the one before (the single-precision
// number just below 0.4).
constexpr float kWeightStep = 0.39999998f;

// The battle HUD's strips, as shares of the screen's height: the weapon and booster slots with
// the ammunition texts above them at the bottom, the bars, coins and pause button at the top.
constexpr float kHudBottomShare = 0.3f;
constexpr float kHudTopShare = 0.18f;

// A drop's height held between the HUD's strips, its whole picture clear of them, so the player
// sees it and can tap it.
float HeightClearOfHud(float y, const engine::GameObject& drop) {
    // For a camera showing heights -5 to 5 and a drop of radius 1, the strips end at -2 and 3.2,
    // so the centre is held between -1 and 2.2; an enemy that fell at -3 leaves its drop at -1.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return y;
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const auto* circle = drop.GetComponent<engine::CircleCollider2D>();
    // The collider's radius is in local units, so the scale turns it into world units; a drop
    // without a circle is held by its centre alone.
    const float radius = circle ? circle->radius() * drop.transform()->lossyScale().y : 0;
    const float low = camera->ScreenToWorldPoint({0, screenHeight * kHudBottomShare, 0}).y + radius;
    const float high =
        camera->ScreenToWorldPoint({0, screenHeight * (1 - kHudTopShare), 0}).y - radius;
    // The lower limit is applied last, so it wins if the strips leave too little room for the
    // drop.
    return std::max(std::min(y, high), low);
}

// A remote chance below 0 is no chance.
float Chance(float percent, const char* name) {
    if (percent >= 0) return percent;
    engine::Log::Warning("GiveCoinWhenDie:: ", name, " ", percent, " is below 0; it reads 0");
    return 0;
}
}  // namespace

void GiveCoinWhenDie::GiveCoin() {
    engine::Log::Debug("ZmDebug::GiveCoinWhenDie::GiveCoin");
    // The upper end is exclusive for whole numbers, which gives 1 to 1000.
    GiveCoinForRoll(engine::Random::Range(1, 1001));
}

void GiveCoinWhenDie::GiveCoinForRoll(int roll) {
    const float nothing = Chance(PlrRemoteSettings::chanceNothing, "chanceNothing");
    const float coins = Chance(PlrRemoteSettings::chanceCoins, "chanceCoins");
    const float weapons = Chance(PlrRemoteSettings::chanceWeapons, "chanceWeapons");
    // The chances are percentages and the roll is in thousandths, hence the 10. The limits add up:
    // chances of 50, 30 and 10 give 500, 800 and 900, so 500 is nothing, 501 coins, 801 a weapon
    // and 901 a booster. Boosters have no chance of their own here; they take what the other three
    // leave, which is nothing once those reach 100.
    const float t1 = nothing * 10;
    const float t2 = (nothing + coins) * 10;
    const float t3 = (nothing + coins + weapons) * 10;
    const auto r = static_cast<float>(roll);
    if (r <= t1) {
        engine::Log::Debug("ZmDebug::GiveCoinWhenDie::Ничего не выпало chance=", roll);
        return;
    }
    if (r <= t2) {
        engine::Log::Debug("GiveCoinWhenDie::Выпало на монеты chance=", roll);
        GiveCoins();
        return;
    }
    const bool weaponBand = r <= t3;
    if (weaponBand) {
        engine::Log::Debug("GiveCoinWhenDie::Выпало на оружие chance=", roll);
        if (PlayerProfile::weaponsListAvaleble.size() < 2 ||
            PlayerProfile::boostersListAvaleble.empty())
            engine::Log::Debug(
                "GiveCoinWhenDie::У игрока только пистолет и нету бустеров, будем выдавать "
                "монеты, если будет шанс");
    } else {
        engine::Log::Debug("GiveCoinWhenDie::Выпало на бустеры chance=", roll);
    }
    GiveItem(weaponBand);
}

void GiveCoinWhenDie::GiveItem(bool weaponBand) {
    const auto& weapons = PlayerProfile::weaponsListAvaleble;
    const auto& boosters = PlayerProfile::boostersListAvaleble;
    // Fewer than two weapons (none included) pays coins: the weapon band never takes the first
    // owned weapon, so it needs a second one.
    if (weapons.size() < 2 || boosters.empty()) {
        GiveCoins();
        return;
    }
    if (weaponBand) {
        engine::Log::Debug("GiveCoinWhenDie::Выдаем оружие");
        // Starting at 1 skips the first owned weapon; the size check above guarantees that index 1
        // exists.
        const int at = GenerateRandomId(1, static_cast<int>(weapons.size()));
        SetBonus(weapons[static_cast<size_t>(at)], BONUS_TYPE::weaponType);
    } else {
        engine::Log::Debug("GiveCoinWhenDie::Выдаем бустеры");
        const int at = GenerateRandomId(0, static_cast<int>(boosters.size()));
        SetBonus(boosters[static_cast<size_t>(at)], BONUS_TYPE::boosterType);
    }
}

void GiveCoinWhenDie::GiveCoins() {
    engine::Log::Debug("GiveCoinWhenDie::Выдаем монеты");
    const int low = PlrRemoteSettings::coinBonusGiveMin;
    const int high = PlrRemoteSettings::coinBonusGiveMax;
    if (low >= high)
        engine::Log::Warning("GiveCoinWhenDie:: coinBonusGiveMin ", low,
                             " is not below coinBonusGiveMax ", high, "; a drop pays ", low);
    // The upper end is exclusive here too: limits of 5 and 10 pay 5 to 9. Equal or reversed limits
    // never reach Range.
    SetBonus(low < high ? engine::Random::Range(low, high) : low, BONUS_TYPE::coinType);
}

// Draws a point on a line made of the entries' weights and returns the entry it falls in. Three
// entries weigh 1, 0.4 and 0.16, 1.56 in total; from startNumber 0 a draw of 1.2 passes the first
// sum, 1, and stops at the second, 1.4, giving index 1. The caller must make sure that startNumber
// is a valid index, since it can be returned unchecked.
int GiveCoinWhenDie::GenerateRandomId(int startNumber, int bonusCount) {
    std::vector<float> weights;
    float weight = 1, total = 0;
    for (int k = 0; k < bonusCount; ++k) {
        weights.push_back(weight);
        total += weight;
        weight *= kWeightStep;
    }
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0;
    for (int k = std::max(startNumber, 0); k < bonusCount; ++k) {
        sum += weights[static_cast<size_t>(k)];
        if (r < sum) {
            engine::Log::Debug("Выбран бонус: ", k,
                               "Шанс = ", weights[static_cast<size_t>(k)] / total * 100);
            return k;
        }
    }
    // Reached when the draw lies past the summed weights from startNumber on. With startNumber 1
    // and three entries those sum to 0.56, so a draw from 0.56 up to 1.56 returns 1.
    return startNumber;
}

// _param is an amount for coins and an item id for the other two kinds.
void GiveCoinWhenDie::SetBonus(int _param, BONUS_TYPE _bonusType) {
    engine::Log::Debug("BonusSystem: SetBonus _bonusType=", platform::EnumName(_bonusType),
                       " _param=", _param);
    engine::Vec3 at = transform()->position();
    engine::Log::Debug("BonusSystem: enemy x=", at.x);
    engine::GameObject* drop = SpawnSystemHelper::GetNextObject(coinObj, true);
    if (!drop) {
        engine::Log::Warning("BonusSystem: no drop in the pool; nothing is placed");
        return;
    }
    if (auto* item = drop->GetComponent<CoinItem>()) item->Init(_param, _bonusType);
    const float margin = PlayerProfile::screenWidthInWorldUnits * 0.5f - 1;
    // This is a shift by one unit towards x = 0, not a clamp: on a screen 18 units wide the margin
    // is 8, and 8.5 becomes 7.5.
    if (std::abs(at.x) > margin) at.x += at.x > 0 ? -1.0f : 1.0f;
    // The drop has to be taken from the pool first, because its own collider and scale set the
    // height limits.
    at.y = HeightClearOfHud(at.y, *drop);
    drop->transform()->SetPosition(at);
    // The battle gets the adjusted position, where the drop really lies, not the spot where the
    // enemy fell.
    if (GameManager* battle = GameManager::Instance.get()) battle->SetItemSpawnZoneDontShoot(at);
}

}  // namespace lastwall

/*
 * Runs a level's enemy waves as chained coroutines, from the wave records to the victory call.
 * Start reads the level's divisor, waves and helmet chance; IPlay or ButIPlayManual then starts
 * SpawnEnemyCo, which awaits SpawnWaveCo, which in turn starts a SpawnWaveEnemy for each spawn
 * group without awaiting it. They meet in three counters: totalEnemy is the planned number,
 * currentSpawn the number dealt with so far, and waitKillThisCountZombieToStartNextWawe the kills
 * due from the groups started. Kills are read from PlayerProfile::levelKilledZombie. Start has to
 * run before play begins, because the waves and the divisor are filled there.
 */
#include "battle/waves/level_enemy_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/hero/player_controller.h"
#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "battle/waves/game_level_setup.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "core/shell/sorting_order_2d.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {

constexpr const char* kPrefix = "LevelEnemyManager::";

// Uniform in the range the two ends span, whichever is larger.
float Between(float a, float b) {
    return engine::Random::Range(std::min(a, b), std::max(a, b));
}

MenuManager* Menu() {
    MenuManager* menu = MenuManager::Instance.get();
    if (!menu) engine::Log::Warning(kPrefix, " no battle menu: the wave progress is not shown");
    return menu;
}

// A negative or unreadable count or wait of a stored wave reads 0.
template <class T>
void NotNegative(T& value, const char* what, size_t wave, size_t group) {
    if (value >= 0) return;
    engine::Log::Warning(kPrefix, " wave ", wave, " group ", group, " ", what, " ", value,
                         " is below 0: 0 is used");
    value = 0;
}
void NoWaitBelowZero(float& wait, const char* what, size_t wave, size_t group) {
    // Only NaN differs from itself; it becomes -1 so that the check below reports it and stores 0.
    if (!(wait == wait)) wait = -1;
    NotNegative(wait, what, wave, group);
}

}  // namespace

void LevelEnemyManager::_totalEnemy(int value) {
    engine::Log::Debug("Set _totalEnemy:: ", value);
    totalEnemy = value;
}

void LevelEnemyManager::Awake() {
    Instance = this;
    if (IconsItemsManager* icons = IconsItemsManager::Instance.get()) icons->CheckLoadRoomIcons();
}

void LevelEnemyManager::Start() {
    ReadDivisor();
    if (GameLevelSetup* setup = GameLevelSetup::Instance.get())
        EnemyWaves = setup->GetLevelWaveFromFile();
    else
        engine::Log::Warning(kPrefix, " no level setup: the level has no waves");
    // The helmet list is indexed from 0 while levelPlaying counts from 1.
    GetLevelHelmetCorrectParam(PlayerProfile::levelPlaying - 1);
}

void LevelEnemyManager::ReadDivisor() {
    const auto& divisors = PlayerProfile::levelsCorrectParams;
    const int level = PlayerProfile::levelPlaying;
    engine::Log::Debug(kPrefix, "levelsCorrectParams.Count=", divisors.size(),
                       " levelPlaying=", level);
    // Levels count from 1: level 3 reads index 2 and needs at least three entries, otherwise the
    // divisor stays neutral at 1.
    if (level >= 1 && static_cast<int>(divisors.size()) >= level) {
        levelCountZombiesCorrect = divisors[static_cast<size_t>(level - 1)];
    } else {
        levelCountZombiesCorrect = 1;
        engine::Log::Debug(kPrefix,
                           "levelCountZombiesCorrect is default=1 "
                           "PlayerProfile.levelsCorrectParams.Count=",
                           divisors.size());
    }
    // Every count and wait is divided by it.
    if (!(levelCountZombiesCorrect > 0)) {
        // The negated test lets NaN in here as well as zero and negative divisors, none of which
        // could scale a count or a wait.
        engine::Log::Error(kPrefix, " the difficulty divisor ", levelCountZombiesCorrect,
                           " of level ", level, " is not above 0: 1 is used");
        levelCountZombiesCorrect = 1;
    }
}

void LevelEnemyManager::GetLevelHelmetCorrectParam(int numLevel) {
    const auto& chances = PlayerProfile::levelsHelmetCorrectParams;
    if (numLevel >= 0 && static_cast<size_t>(numLevel) < chances.size()) {
        levelPercebZombiesCorrectHelmet = chances[static_cast<size_t>(numLevel)];
    } else {
        levelPercebZombiesCorrectHelmet = 1;
        engine::Log::Debug(kPrefix,
                           "levelPercebZombiesCorrectHelmet is default=1 "
                           "PlayerProfile.levelsHelmetCorrectParams.Count=",
                           chances.size());
    }
    // NaN is turned into 0 first, because clamp would hand it through unchanged.
    const float held = std::clamp(levelPercebZombiesCorrectHelmet == levelPercebZombiesCorrectHelmet
                                      ? levelPercebZombiesCorrectHelmet
                                      : 0.0f,
                                  0.0f, 100.0f);
    // NaN differs from every value, so a NaN chance is reported here too.
    if (held != levelPercebZombiesCorrectHelmet)
        engine::Log::Warning(kPrefix, " helmet chance ", levelPercebZombiesCorrectHelmet,
                             " is outside 0-100: ", held, " is used");
    levelPercebZombiesCorrectHelmet = held;
}

bool LevelEnemyManager::DetermineProbability(float percentage) {
    const int roll = engine::Random::Range(0, 1000);
    // The roll counts tenths of a percent: 12.5 becomes 125, so rolls 0 to 124 succeed. The strict
    // comparison makes a chance of 0 fail even on a roll of 0.
    const bool result = percentage * 10 > static_cast<float>(roll);
    engine::Log::Debug("DetermineProbability::Helmet = randomValue=", static_cast<float>(roll) / 10,
                       " percentage=", percentage, " result=", result);
    return result;
}

int LevelEnemyManager::ScaledCount(const EnemySpawn& group) const {
    // Each group is cut on its own: with divisor 2, two groups of 3 give 1 + 1 = 2 enemies, not 3,
    // and a group of 1 gives none. A divisor below 1 enlarges the group, so 10 / 0.5 is 20. The
    // total, the kill target and the spawn loop all use this function; a different rounding in one
    // of them would leave the level waiting for enemies that never come.
    return platform::SaturatingToInt(
        std::trunc(static_cast<float>(group.numberEnemy) / levelCountZombiesCorrect));
}

bool LevelEnemyManager::isEnemyAlive() const {
    const int target = waitKillThisCountZombieToStartNextWawe;
    if (PlayerProfile::levelKilledZombie < target || target == 0) return true;
    engine::Log::Debug(
        kPrefix, "VICTORY??? PlayerProfile.levelKilledZombie=", PlayerProfile::levelKilledZombie,
        " totalEnemy=", totalEnemy, " waitKillThisCountZombieToStartNextWawe=", target);
    return false;
}

void LevelEnemyManager::IPlay() {
    if (PlayerProfile::gameData && PlayerProfile::debugManualSpawn()) {
        engine::Log::Debug(kPrefix, " manual spawn: the waves wait for the debug start");
        return;
    }
    StartCoroutine(SpawnEnemyCo());
}

void LevelEnemyManager::ButIPlayManual() {
    StartCoroutine(SpawnEnemyCo());
}

void LevelEnemyManager::ISuccess() {
    // This also ends the group and sound coroutines, since they were started on this same
    // component.
    StopAllCoroutines();
}

void LevelEnemyManager::IGameOver() {
    StopAllCoroutines();
}

// Finishes at once when the game is not paused. The spawn coroutines await it between their timed
// waits, so a new timed step must be followed by it to respect a pause.
engine::Routine LevelEnemyManager::WhilePaused() {
    while (isPaused) co_await engine::NextFrame{};
}

engine::Routine LevelEnemyManager::SpawnEnemyCo() {
    if (EnemyWaves.empty()) {
        // No level data reached the scene: nothing to play, nothing to win.
        engine::Log::Error(kPrefix, " level ", PlayerProfile::levelPlaying,
                           " has no waves: no enemy comes and the level is not won");
        co_return;
    }
    // Returns only after currentSpawn has reached totalEnemy, so the kill target tested below is
    // final.
    co_await SpawnWaveCo();
    // A target of 0 makes isEnemyAlive report true for good, so the polling loop would never end;
    // this case has to bypass it.
    if (waitKillThisCountZombieToStartNextWawe == 0) {
        // Nothing to kill: the level is won as if its last enemy had just fallen.
        engine::Log::Warning(kPrefix, " level ", PlayerProfile::levelPlaying,
                             " has no enemy to kill once its waves have started");
    } else {
        while (isEnemyAlive()) co_await engine::WaitForSeconds{0.1f};
    }
    if (GameManager* battle = GameManager::Instance.get()) battle->LastEnemyKilled();
    co_await engine::WaitForSeconds{4};
    // The manager is looked up again because the scene may have changed during the 4 seconds.
    // IGameOver stops this coroutine, so a defeat within them prevents the victory.
    if (GameManager* battle = GameManager::Instance.get())
        battle->Victory();
    else
        engine::Log::Warning(kPrefix, " no battle manager: the level cannot be won");
}

// Repairs the stored records in place, so later readers need no checks of their own. The wave's
// own fields are logged with group 0.
void LevelEnemyManager::CleanWaves() {
    for (size_t i = 0; i < EnemyWaves.size(); ++i) {
        EnemyWave2& wave = EnemyWaves[i];
        NoWaitBelowZero(wave.wait, "wait", i, 0);
        NoWaitBelowZero(wave.lenghtWaveSecond, "length", i, 0);
        for (size_t j = 0; j < wave.enemySpawns.size(); ++j) {
            EnemySpawn& group = wave.enemySpawns[j];
            NotNegative(group.numberEnemy, "count", i, j);
            NoWaitBelowZero(group.wait, "wait", i, j);
        }
    }
}

engine::Routine LevelEnemyManager::SpawnWaveCo() {
    // Has to come before the sums: a negative count would lower the total and the kill target.
    CleanWaves();
    EnemyWavesTotalCountEnemy.clear();
    int total = 0;
    for (const EnemyWave2& wave : EnemyWaves) {
        int inWave = 0;
        for (const EnemySpawn& group : wave.enemySpawns) inWave += ScaledCount(group);
        EnemyWavesTotalCountEnemy.push_back(inWave);
        total += inWave;
    }
    // The total must be set before any group starts, since SpawnWaveEnemy leaves at once while
    // currentSpawn is not below it.
    _totalEnemy(total);
    if (PlayerProfile::levelPlaying != 1)
        if (MenuManager* menu = Menu())
            menu->SpawnObjectsOnProgressBar(EnemyWavesTotalCountEnemy, totalEnemy);
    PlayerProfile::levelTotalZombie = totalEnemy;

    // The scaled length of the last wave that brought enemies; 0 before the first one, which
    // therefore waits only for its own delay.
    float waitWavesBefore = 0;
    const size_t waves = EnemyWaves.size();
    // The HUD's time-based progress runs up to the last wave that brings enemies.
    size_t lastWave = 0;
    // With counts 5, 0, 3, 0 this ends at index 2, so wave 2 is announced to the HUD as the last
    // although another record follows.
    for (size_t i = 0; i < waves; ++i)
        if (EnemyWavesTotalCountEnemy[i] > 0) lastWave = i;
    for (size_t i = 0; i < waves; ++i) {
        // Skipping leaves waitWavesBefore alone, so the next wave still waits for the length of
        // the last wave that had enemies.
        if (EnemyWavesTotalCountEnemy[i] == 0) {
            // Nothing to wait for or announce: the level goes on to its next wave.
            engine::Log::Warning(kPrefix, " wave ", i, " brings no enemy: it is skipped");
            continue;
        }
        const float waveWait = EnemyWaves[i].wait;
        float timer = 0;
        // With divisor 2, a wait of 10 and a previous length of 60, this is 5 + 30 = 35 seconds.
        const float waitPause = Scaled(waveWait) + waitWavesBefore;
        // Replaced only after waitPause has used the previous wave's length; swapping the two
        // lines would make each wave wait for its own length.
        waitWavesBefore = Scaled(EnemyWaves[i].lenghtWaveSecond);
        // Later waves come early once every enemy started so far has fallen.
        while (timer < waitPause &&
               (PlayerProfile::levelKilledZombie < waitKillThisCountZombieToStartNextWawe ||
                waitKillThisCountZombieToStartNextWawe == 0)) {
            // Paused frames pass without adding to the timer, so a pause does not use up the wait.
            if (!isPaused) timer += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        co_await WhilePaused();
        // This lead-in uses the undivided wait and follows even when kills ended the loop early: a
        // wait of 10 gives 8.5 s here and 1.5 s after the sound starts. A wait under 1.5 gives 0
        // here, and the sound keeps its 1.5 s lead.
        co_await engine::WaitForSeconds{std::max(0.0f, waveWait - 1.5f)};
        // Not awaited, so it plays alongside the lead-in: five sounds 0.34 s apart start within
        // 1.36 s, just inside the 1.5 s before the wave.
        StartCoroutine(SoundSpawnWaveEnemy(5));
        co_await WhilePaused();
        co_await engine::WaitForSeconds{1.5f};
        if (MenuManager* menu = Menu())
            menu->EnemySlider_StartNewWave(waitWavesBefore, EnemyWavesTotalCountEnemy[i],
                                           totalEnemy, i < lastWave);
        for (size_t j = 0; j < EnemyWaves[i].enemySpawns.size(); ++j) {
            // The whole group joins the target before its first enemy appears. Otherwise quick
            // kills could reach the target while the group is still arriving and bring the next
            // wave too early.
            waitKillThisCountZombieToStartNextWawe += ScaledCount(EnemyWaves[i].enemySpawns[j]);
            co_await WhilePaused();
            // Groups of a wave run side by side; each one's own wait staggers them.
            StartCoroutine(SpawnWaveEnemy(static_cast<int>(i), static_cast<int>(j)));
        }
    }
    // The groups are still running here, and this is what keeps SpawnEnemyCo from judging the
    // victory before they have brought their enemies.
    co_await engine::WaitUntil{[this] { return currentSpawn >= totalEnemy; }};
}

engine::Routine LevelEnemyManager::SoundSpawnWaveEnemy(int countSound) {
    for (int n = 0; n < countSound; ++n) {
        SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::ZombieSpawn);
        co_await engine::WaitForSeconds{0.34f};
    }
}

engine::Vec3 LevelEnemyManager::SpawnPoint(float offsetX, float maxX) const {
    if (!spawnPositionA || !spawnPositionB) {
        engine::Log::Error(kPrefix, " a spawn point is missing: enemies appear at the origin");
        return {std::min(offsetX, maxX), 0, 0};
    }
    const engine::Vec3 a = spawnPositionA->position();
    const engine::Vec3 b = spawnPositionB->position();
    // The right end is capped first and then caps the left, so the range cannot turn over. With
    // points at x 5 and 9, offset 3 and maxX 10 the range is 8 to 10; with maxX 6 both ends become
    // 6. Either point may be the left or the upper one.
    const float right = std::min(std::max(a.x, b.x) + offsetX, maxX);
    const float left = std::min(std::min(a.x, b.x) + offsetX, right);
    return {engine::Random::Range(left, right), Between(a.y, b.y), 0};
}

float LevelEnemyManager::InReachX(const engine::GameObject& copy) {
    const auto* box = copy.GetComponent<engine::BoxCollider2D>();
    // Without a box collider the copy's own position is held to the reach.
    if (!box) return PlayerController::ShotReachX();
    const engine::Bounds bounds = box->bounds();
    // Subtracts how far the collider's right edge lies from the copy's position. With a reach of
    // 10, a copy at 4 and a box centred at 4.5 with half width 1, the edge is 1.5 to the right, so
    // x may be at most 8.5.
    return PlayerController::ShotReachX() -
           (bounds.center.x + bounds.extents.x - copy.transform()->position().x);
}

engine::Routine LevelEnemyManager::SpawnWaveEnemy(int i, int j) {
    if (currentSpawn >= totalEnemy) co_return;
    const auto wave = static_cast<size_t>(i);
    const auto index = static_cast<size_t>(j);
    // Taken once at the start, so the loop runs exactly as often as the target was raised for this
    // group.
    const int count = ScaledCount(EnemyWaves[wave].enemySpawns[index]);
    co_await engine::WaitForSeconds{Scaled(EnemyWaves[wave].enemySpawns[index].wait)};
    co_await WhilePaused();
    float offsetX = 0;
    const int kinds = PlayerProfile::countZombieSetup;
    for (int k = 0; k < count; ++k) {
        co_await WhilePaused();
        // The group's record is read anew each time: the unit id may be replaced below.
        EnemySpawn& group = EnemyWaves[wave].enemySpawns[index];
        const bool miner = group.enemyId == PlayerProfile::minerId;
        // Drawn anew for each miner, so the miners of one group spread out.
        if (miner)
            offsetX = engine::Random::Range(PlayerProfile::miner_coordXmin,
                                            PlayerProfile::miner_coordXmax);
        if (group.enemyId < 0 || group.enemyId > kinds - 1) {
            engine::Log::Debug(kPrefix,
                               "SpawnWaveEnemy:: Такого юнита не существует, берем "
                               "рандомного enemyId=",
                               group.enemyId);
            // The pick is written into the group's record, so the rest of the group comes as the
            // same unit instead of a new random one each time.
            group.enemyId = static_cast<int16_t>(engine::Random::Range(0, kinds));
            engine::Log::Debug(kPrefix,
                               "SpawnWaveEnemy:: Такого юнита не существует, "
                               "РАНДОМНЫЙ ЮНИТ:: enemyId=",
                               group.enemyId);
        }
        const GameLevelSetup* setup = GameLevelSetup::Instance.get();
        const engine::Template* unit =
            setup && static_cast<size_t>(group.enemyId) < setup->enemyArray.size()
                ? setup->enemyArray[static_cast<size_t>(group.enemyId)].gOUnit
                : nullptr;
        engine::Handle<engine::GameObject> copy =
            unit ? SpawnSystemHelper::GetNextObject(unit, true) : nullptr;
        if (!copy) {
            // The level must stay winnable: the enemy that cannot appear is not waited for.
            engine::Log::Error(kPrefix, "SpawnWaveEnemy:: no enemy template or copy for unit ",
                               group.enemyId, ": it is left out of the level");
            // Counting it as dealt with lets SpawnWaveCo finish, and lowering the target drops its
            // kill: if one of 10 enemies fails, currentSpawn still reaches 10 while 9 kills win.
            ++currentSpawn;
            --waitKillThisCountZombieToStartNextWawe;
            continue;
        }
        // A copy taken from the pool may still be turned from its last use.
        copy->transform()->SetRotation(engine::Quat::Identity());
        // A miner stands a while where it comes up: all of it lies within the shots' reach.
        copy->transform()->SetPosition(
            SpawnPoint(offsetX, miner ? InReachX(*copy) : std::numeric_limits<float>::max()));
        engine::Handle<SmartEnemyGrounded> enemy = copy->GetComponent<SmartEnemyGrounded>();
        if (enemy) {
            // Wave, group and place in the group, all from 0: the fourth enemy of wave 1's first
            // group is "_id(1-0-3)::" in the log.
            enemy->setNum = "_id(" + std::to_string(i) + "-" + std::to_string(j) + "-" +
                            std::to_string(k) + ")::";
            enemy->ResetIdUnit();
            // The attack components grow by it when the reset sets them up.
            enemy->customAttackDmg = group.customAttackDmg;
            // Only a copy that died in an earlier use needs the reset; ApplySpawnGroup comes after
            // it, so the reset cannot undo the group's values.
            if (enemy->isDead) enemy->StartReset();
            // The effect copies the miner's position, so this has to stay after the copy has been
            // placed.
            if (group.enemyId == PlayerProfile::minerId && enemy->spawnFx)
                if (engine::GameObject* fx =
                        SpawnSystemHelper::GetNextObject(enemy->spawnFx, true)) {
                    fx->transform()->SetPosition(copy->transform()->position());
                    fx->transform()->SetRotation(engine::Quat::Identity());
                    if (auto* order = fx->GetComponent<SortingOrder2D>()) order->UpdateOrder();
                }
            enemy->ApplySpawnGroup(group);
            // Only the first group of a wave rolls for helmets, once for each of its enemies.
            if (j == 0) {
                const bool helmet = DetermineProbability(levelPercebZombiesCorrectHelmet);
                if (enemy->helmetPointObj) enemy->helmetPointObj->SetActive(helmet);
                if (helmet && enemy->helmetAnim) enemy->helmetAnim->SetTrigger("HelmetShow");
                enemy->haveHelmet = helmet;
            }
            enemy->countedInLevel = true;
            // Counted before the copy is switched on below, so SpawnWaveCo may finish a moment
            // before the last enemy shows; the kill target still holds back the victory.
            ++currentSpawn;
        }
        copy->transform()->SetParent(transform(), true);
        engine::Log::Debug(kPrefix, "SpawnWaveEnemy:: ", enemy ? enemy->setNum : copy->name(),
                           " unit ", group.enemyId, " at ", copy->transform()->position().x, ", ",
                           copy->transform()->position().y);
        co_await WhilePaused();
        co_await engine::WaitForSeconds{0.1f};
        // The handle is tested again because the copy may be gone after the waits.
        if (copy) {
            copy->SetActive(true);
            if (enemy) enemy->OnChangeOrder();
            listEnemySpawned.push_back(copy);
        }
        // Taken afresh from the vector, since `group` was bound before the coroutine waited.
        const EnemySpawn& now = EnemyWaves[wave].enemySpawns[index];
        const float d = levelCountZombiesCorrect;
        // With length 60, wait 10, 10 enemies and divisor 2 this is (30 - 5) / 10 / 2 = 1.25 s.
        // The stored number cannot be 0 here, because the loop body runs only for a scaled count
        // of at least 1.
        const float pause = (Scaled(EnemyWaves[wave].lenghtWaveSecond) - Scaled(now.wait)) /
                            static_cast<float>(now.numberEnemy) / d;
        // A group whose wait is as long as its wave or longer gets no pause, leaving just the 0.1
        // s above between its enemies.
        if (pause > 0) co_await engine::WaitForSeconds{pause};
        co_await WhilePaused();
    }
    engine::Log::Debug(kPrefix, "SpawnWaveEnemy:: wave ", i, " group ", j, " done: ", count,
                       " spawned, ", currentSpawn, " of ", totalEnemy, " in the level");
}

void LevelEnemyManager::ButSpawnUnit(int _idUnit) {
    const GameLevelSetup* setup = GameLevelSetup::Instance.get();
    // All lookups are checked before the array is read, so an unknown id from the panel only logs
    // a warning.
    if (!setup || _idUnit < 0 || static_cast<size_t>(_idUnit) >= setup->enemyArray.size() ||
        !setup->enemyArray[static_cast<size_t>(_idUnit)].gOUnit) {
        engine::Log::Warning(kPrefix, "ButSpawnUnit:: no enemy template for unit ", _idUnit);
        return;
    }
    const float offsetX =
        _idUnit == PlayerProfile::minerId
            ? engine::Random::Range(PlayerProfile::miner_coordXmin, PlayerProfile::miner_coordXmax)
            : 0.0f;
    // No reach limit is applied here, unlike for the miners of a wave, so the offset alone decides
    // how far right one appears.
    engine::Instantiate(*setup->enemyArray[static_cast<size_t>(_idUnit)].gOUnit,
                        SpawnPoint(offsetX, std::numeric_limits<float>::max()),
                        engine::Quat::Identity());
}

}  // namespace lastwall

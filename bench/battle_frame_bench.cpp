// One frame of the defence battle, headless: 200 live enemies of every kind walking in, sensing
// and striking the wall, the hero on the wall firing at a finger held on their lane, the HUD
// following the wall's health, the coins and the kills. Between frames the benchmark keeps the
// field full the way the waves do: an enemy that has struck the wall for 3 s is shot dead, and
// every fallen one is replaced by a copy from the pool at the right edge.
//
// Frames alternate: one is timed as the game runs it ("battle_us"); the next is recorded (the
// queries, steps and body moves our physics world makes of Box2D) and the record is replayed on
// a plain Box2D world mirroring ours, timed ("raw_us", the frame's physics floor). "ratio" is
// battle over raw; both are the thread's CPU time, so a busy machine taking the processor away
// mid-frame does not count. "rays", "overlaps" and "moves" are those of a recorded frame;
// "walking", "striking" and "hero_kills_per_s" show the field's mix. Goals: 1 ms a frame,
// ratio 1.2.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/enemies/the_fortrest.h"
#include "battle/waves/game_level_setup.h"
#include "box2d_replay.h"
#include "content/scenes/scene_registry.h"
#include "content/templates/enemies.h"
#include "core/profile/player_profile.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input_timeline.h"
#include "engine/physics/physics_world.h"
#include "engine/sdl/headless_front_end.h"
#include "thread_clock.h"

namespace {

using namespace lastwall;

constexpr int kEnemies = 200;
constexpr int kStrikeFrames = 180;
constexpr int kWarmUpFrames = 600;
// The lanes between the spawn points' heights, and the field's right edge.
constexpr float kLaneLow = -4.2f, kLaneHigh = -1.8f;
constexpr float kRightEdge = 9.5f;

// The screen point of a world point for the battle camera (5 units half height, 1280 x 720).
engine::Vec2 ScreenOf(engine::Vec2 world) {
    const float halfHeight = 5, halfWidth = 5 * 1280.0f / 720.0f;
    return {(world.x / halfWidth + 1) * 640, (world.y / halfHeight + 1) * 360};
}

class Battle {
public:
    Battle() {
        char folder[] = "/tmp/lastwall-battle-XXXXXX";
        if (mkdtemp(folder)) data_ = folder;
        engine::InputTimeline input;
        input.Hold(5, ScreenOf({0, -3.2f}), 1 << 30);
        runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = data_});
        runtime_->SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>(std::move(input)));
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        PlayerProfile::ResetPlrProfData();
        PlayerProfile::countGameOver = 0;
        PlayerProfile::levelPlaying = 8;
        // The waves wait for a start that never comes: the benchmark brings the enemies.
        PlayerProfile::gameData->debugManualSpawn = true;
        WeaponData pistol;
        UpgradeStep step;
        step.damage = 40;
        step.clipSize = 12;
        step.bulletPart = step.bulletSet = 1;
        step.shotPause = 0.2f;
        step.rechargeTime = 1;
        step.accuracy = 100;
        step.minPercentAffect = 100;
        pistol.UpgradeSteps = {step};
        PlayerProfile::weaponsList = {pistol};
        content::RegisterScenes();
        runtime_->LoadSceneNow("Playing");
        runtime_->RunFrames(3);

        auto* setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
        for (const engine::Template* unit : content::EnemyTemplates())
            setup->enemyArray.push_back({unit->name, unit});
        for (const engine::Template* unit : content::EnemyTemplates())
            SpawnSystemHelper::PreloadObject(unit, kEnemies / content::kEnemyKinds + 8);
        SpawnSystemHelper::PreloadObject(&content::EnemyHealthBarTemplate(), kEnemies + 40);
        runtime_->Step();
        // The wall holds whatever strikes it, and its health bar still follows every hit.
        if (auto* wall = engine::FindObjectOfType<TheFortrest>())
            wall->maxHealth = wall->currentHealth = 1e12f;
        engine::Random::InitState(11);
        for (int i = 0; i < kEnemies; ++i) Spawn(i, -4 + 16 * static_cast<float>(i) / kEnemies);
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }
    ~Battle() {
        runtime_.reset();
        PlayerProfile::gameData.reset();
        std::filesystem::remove_all(data_);
    }

    // One frame, then the field kept full.
    void Frame() {
        runtime_->Step();
        KeepFieldFull();
    }
    // The game's frame alone.
    void Step() { runtime_->Step(); }
    void KeepFieldFull() {
        int live = 0;
        walking_ = striking_ = 0;
        for (SmartEnemyGrounded* enemy : engine::FindObjectsOfType<SmartEnemyGrounded>()) {
            if (enemy->isDead || enemy->enemyState == ENEMYSTATE::DEATH) {
                strikingSince_.erase(enemy);
                continue;
            }
            ++live;
            if (enemy->enemyState == ENEMYSTATE::WALK) ++walking_;
            if (enemy->enemyState != ENEMYSTATE::ATTACK) continue;
            ++striking_;
            int& since = strikingSince_.try_emplace(enemy, frame_).first->second;
            if (frame_ - since > kStrikeFrames && !enemy->isDead) {
                ++shotByBench_;
                enemy->TakeDamage(1e9f, {0, 0}, enemy->transform()->position().xy(), nullptr,
                                  BODYPART::BODY, nullptr, WEAPON_EFFECT::NONE);
            }
        }
        for (int i = live; i < kEnemies; ++i)
            Spawn(i, kRightEdge + engine::Random::Range(0.0f, 1.5f));
        ++frame_;
    }
    int walking() const { return walking_; }
    int striking() const { return striking_; }
    // The kills the hero made.
    int heroKills() const { return PlayerProfile::levelKilledZombie - shotByBench_; }

private:
    // A copy from the pool placed and started as the waves place theirs.
    void Spawn(int i, float x) {
        const engine::Template* kind = &content::EnemyTemplate(i % content::kEnemyKinds);
        engine::GameObject* copy = SpawnSystemHelper::GetNextObject(kind, true);
        if (!copy) return;
        copy->transform()->SetPosition({x, engine::Random::Range(kLaneLow, kLaneHigh), 0});
        copy->transform()->SetRotation(engine::Quat::Identity());
        auto* enemy = copy->GetComponent<SmartEnemyGrounded>();
        enemy->ResetIdUnit();
        if (enemy->isDead) enemy->StartReset();
        enemy->countedInLevel = true;
        copy->SetActive(true);
        enemy->OnChangeOrder();
    }

    std::string data_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unordered_map<SmartEnemyGrounded*, int> strikingSince_;
    int frame_ = 0, walking_ = 0, striking_ = 0, shotByBench_ = 0;
};

void BattleFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    Battle battle;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    bench::Box2DReplay replay;
    const int heroKillsBefore = battle.heroKills();
    double battleSeconds = 0, rawSeconds = 0;
    int64_t timed = 0, recorded = 0, rays = 0, overlaps = 0, moves = 0, walking = 0, striking = 0;
    for (auto _ : state) {
        if (timed <= recorded) {
            const double start = bench::ThreadSeconds();
            battle.Step();
            battleSeconds += bench::ThreadSeconds() - start;
            ++timed;
        } else {
            replay.Begin(world.box2d());
            world.SetRecorder(&replay);
            battle.Step();
            world.SetRecorder(nullptr);
            const double start = bench::ThreadSeconds();
            replay.Replay();
            rawSeconds += bench::ThreadSeconds() - start;
            ++recorded;
            rays += replay.counts().rays;
            overlaps += replay.counts().overlaps;
            moves += replay.counts().moves;
        }
        battle.KeepFieldFull();
        walking += battle.walking();
        striking += battle.striking();
    }
    benchmark::DoNotOptimize(replay.hits());
    const double frames = static_cast<double>(state.iterations());
    state.counters["battle_us"] = battleSeconds / static_cast<double>(timed) * 1e6;
    state.counters["raw_us"] = rawSeconds / static_cast<double>(recorded) * 1e6;
    state.counters["ratio"] =
        battleSeconds / static_cast<double>(timed) / (rawSeconds / static_cast<double>(recorded));
    state.counters["rays"] = static_cast<double>(rays) / static_cast<double>(recorded);
    state.counters["overlaps"] = static_cast<double>(overlaps) / static_cast<double>(recorded);
    state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(recorded);
    state.counters["walking"] = static_cast<double>(walking) / frames;
    state.counters["striking"] = static_cast<double>(striking) / frames;
    state.counters["hero_kills_per_s"] = (battle.heroKills() - heroKillsBefore) / (frames / 60);
    state.counters["goal_us"] = 1000;
    state.counters["goal_ratio"] = 1.2;
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

#pragma once

#include <memory>
#include <string>

#include "battle/state/game_manager.h"
#include "battle/state/i_listener.h"
#include "battle/ui/menu_manager.h"
#include "content/scenes/scene_registry.h"
#include "content/templates/tutorial_manager.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/input/input_timeline.h"
#include "engine/sdl/headless_front_end.h"
#include "support/temp_dir.h"

namespace lastwall::testing {

// The screen point (origin bottom left) of a world point for the battle camera once it has come
// down onto the field: 5 units half height on a 1280 x 720 screen.
inline engine::Vec2 BattleScreenPoint(engine::Vec2 world) {
    const float halfHeight = 5, halfWidth = 5 * 1280.0f / 720.0f;
    return {(world.x / halfWidth + 1) * 640, (world.y / halfHeight + 1) * 360};
}

// Counts the battle events it receives.
class CountingListener : public engine::Component, public IListener {
public:
    int plays = 0, successes = 0, pauses = 0, gameOvers = 0;
    float lastSpendTime = -1;
    void IPlay() override { ++plays; }
    void ISuccess() override { ++successes; }
    void IPause() override { ++pauses; }
    void IUnPause(float spendTime) override { lastSpendTime = spendTime; }
    void IGameOver() override { ++gameOvers; }
};

// The modules of the run the scene is played with, besides its own: none (the scene alone), or
// the tutorial director that the start scene makes for the whole run.
enum class RunModules { None, Tutorial };

// The real defence scene over a new-game profile (no start scene, so no live services): one
// frame after the scene starts, its level has started (without the tutorial module every
// dialogue ends at once) or its start dialogue shows. `prepare` runs on the profile before the
// scene loads.
class BattleScene {
public:
    template <class Prepare>
    explicit BattleScene(Prepare prepare, int level = 1, engine::InputTimeline input = {},
                         RunModules modules = RunModules::None) {
        auto front = std::make_unique<engine::HeadlessFrontEnd>(std::move(input));
        frontEnd_ = front.get();
        runtime_->SetFrontEnd(std::move(front));
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        PlayerProfile::ResetPlrProfData();
        PlayerProfile::countGameOver = 0;
        PlayerProfile::levelPlaying = level;
        if (modules == RunModules::Tutorial) content::AddTutorialManager();
        prepare();
        content::RegisterScenes();
        runtime_->LoadSceneNow("Playing");
        listener = engine::CreateObject("Listener")->AddComponent<CountingListener>();
        runtime_->RunFrames(3);
    }
    BattleScene() : BattleScene([] {}) {}
    ~BattleScene() { PlayerProfile::gameData.reset(); }

    engine::Runtime& runtime() { return *runtime_; }
    engine::HeadlessFrontEnd& frontEnd() { return *frontEnd_; }
    const TempDir& dataDir() const { return data_; }
    GameManager& battle() { return *GameManager::Instance; }
    MenuManager& menu() { return *MenuManager::Instance; }
    void RunSeconds(float seconds) { runtime_->RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // The offer or the defeat after the wall falls, with `gems`.
    void FallWithGems(int gems) {
        PlayerProfile::gameData->Gems = gems;
        battle().PreGameOver();
    }
    // The level won, or lost with no gems for a continue.
    void EndLevel(bool won) {
        if (won) {
            battle().Victory();
            return;
        }
        FallWithGems(0);
        battle().GameOver();
    }

    CountingListener* listener = nullptr;

private:
    TempDir data_;
    engine::HeadlessFrontEnd* frontEnd_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_ =
        std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = data_.str()});
};

}  // namespace lastwall::testing

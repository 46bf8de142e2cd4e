#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/input/input_timeline.h"
#include "engine/render/camera.h"
#include "engine/sdl/headless_front_end.h"
#include "rooms/board/cell.h"
#include "rooms/hero/room_player.h"
#include "rooms/ui/room_game_manager.h"
#include "support/build_paths.h"
#include "support/temp_dir.h"

namespace lastwall::testing {

// The real game opened on the room scene, headless: the packaged resources, except that the
// room levels come from a folder of the test's own (the shipped ones copied in first, so a test
// may replace one or add fixture levels).
class RoomRun {
public:
    RoomRun() {
        namespace fs = std::filesystem;
        const fs::path packaged = lastwall::testing::ResourceDir();
        for (const auto& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "RoomLevels")
                fs::create_symlink(entry.path(), resources_ / entry.path().filename());
        fs::create_directories(levels());
        for (const auto& entry : fs::directory_iterator(packaged / "RoomLevels"))
            fs::copy_file(entry.path(), levels() / entry.path().filename());
    }

    std::filesystem::path levels() const { return resources_ / "RoomLevels"; }
    void WriteLevel(int number, const std::string& json) const {
        std::ofstream(levels() / ("roomLevel" + std::to_string(number) + ".json")) << json;
    }

    // Starts the game and opens room level `number` once the home scene is up.
    void Open(int number, int roomsPassed = 1) {
        runtime_ = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.dataDir = data_.str(), .resourceDir = resources_.str()});
        auto front = std::make_unique<engine::HeadlessFrontEnd>();
        frontEnd_ = front.get();
        runtime_->SetFrontEnd(std::move(front));
        content::RegisterScenes();
        runtime_->LoadSceneNow("Start");
        runtime_->RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Menu"; },
                           10);
        PlayerProfile::RoomsLevelPass(roomsPassed);
        PlayerProfile::levelRoomPlaying = number;
        PlayerProfile::isGetVictory = false;
        runtime_->LoadSceneNow("RoomGame");
        runtime_->RunFrames(3);
    }

    // The analytics events sent so far, one JSON text a line.
    std::string Analytics() const {
        std::ifstream in(data_ / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    engine::Runtime& runtime() { return *runtime_; }
    engine::HeadlessFrontEnd& frontEnd() { return *frontEnd_; }
    engine::InputTimeline& input() { return frontEnd_->timeline(); }
    RoomGameManager* manager() const { return RoomGameManager::Instance.get(); }
    RoomPlayer* hero() const {
        engine::GameObject* go = engine::GameObject::Find("Hero");
        return go ? go->GetComponent<RoomPlayer>() : nullptr;
    }
    Cell* room(int number) const {
        engine::GameObject* go = engine::GameObject::Find("Cell" + std::to_string(number));
        return go ? go->GetComponent<Cell>() : nullptr;
    }
    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world).xy();
    }

    // Presses the hero, carries it to room `target` (or to `to` on screen), holds it there and
    // releases it; answers the frame after the release.
    int Drop(int target, int holdFrames = 8) {
        return DropAt(
            ScreenOf(room(target)->transform()->position() + engine::Vec3{-1.3f, -0.3f, 0}),
            holdFrames);
    }
    int DropAt(engine::Vec2 to, int holdFrames = 8) {
        const int start = engine::Time::frameCount() + 1;
        const engine::Vec2 from = ScreenOf(hero()->transform()->position());
        constexpr int kSteps = 10;
        input().TouchDown(start, from);
        for (int i = 1; i <= kSteps; ++i)
            input().TouchMove(start + i, from + (to - from) * (static_cast<float>(i) / kSteps));
        for (int i = 1; i <= holdFrames; ++i) input().TouchMove(start + kSteps + i, to);
        const int up = start + kSteps + holdFrames + 1;
        input().TouchUp(up, to);
        runtime_->RunFrames(up - engine::Time::frameCount() + 1);
        return up + 1;
    }
    // Steps until the hero's landing and its moves are over.
    void Settle() {
        runtime_->RunFrames(6);
        runtime_->RunUntil([this] { return !hero() || !hero()->isResolving(); }, 5);
        runtime_->RunFrames(2);
    }

private:
    TempDir data_;
    TempDir resources_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::HeadlessFrontEnd* frontEnd_ = nullptr;
};

}  // namespace lastwall::testing

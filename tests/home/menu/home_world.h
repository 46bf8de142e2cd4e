#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content/scenes/scene_registry.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "support/saved_game.h"
#include "support/temp_dir.h"

namespace lastwall::testing {

// The real game started over a data folder holding a save record and a stored energy count, run
// headless up to its home scene; scripted input goes to the front end's timeline.
class HomeWorld {
public:
    // `prefs` adds stored preferences in the file's form ({"Key": {"int": 3}}).
    HomeWorld(const PlrProfData& record, int energy,
              nlohmann::json prefs = nlohmann::json::object()) {
        WriteSavedGame(data_.path(), record);
        prefs["EnergyCount"] = {{"int", energy}};
        std::ofstream(data_.path() / "prefs.json") << prefs.dump();
        runtime_ = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.dataDir = data_.str(), .seed = 3});
        auto front = std::make_unique<engine::HeadlessFrontEnd>();
        frontEnd_ = front.get();
        runtime_->SetFrontEnd(std::move(front));
        content::RegisterScenes();
        runtime_->LoadSceneNow("Start");
        arrived_ = runtime_->RunUntil([] { return Scene() == "Menu"; }, 10);
    }

    bool arrived() const { return arrived_; }
    engine::Runtime& runtime() { return *runtime_; }
    engine::InputTimeline& input() { return frontEnd_->timeline(); }
    void Frames(int count) { runtime_->RunFrames(count); }
    // A tap on the object at `path` on the next frame, then `frames` frames.
    void Click(const std::string& path, int frames = 10) {
        input().TapObject(engine::Time::frameCount() + 1, path, "test");
        Frames(frames);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // How many events of that name the analytics log holds.
    int Events(const std::string& name) const {
        std::ifstream in(data_.path() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);)
            if (nlohmann::json::parse(line)["event"] == name) ++count;
        return count;
    }
    const TempDir& data() const { return data_; }

private:
    TempDir data_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::HeadlessFrontEnd* frontEnd_ = nullptr;
    bool arrived_ = false;
};

}  // namespace lastwall::testing

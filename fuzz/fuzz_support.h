#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace lastwall::fuzz {

// One headless runtime per fuzzing process over a scratch folder of its own (resources/ and
// data/ inside it), quiet on the terminal so the fuzzer's own lines stay readable.
class Scratch {
public:
    static Scratch& Get() {
        static Scratch scratch;
        return scratch;
    }

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path resources() const { return root_ / "resources"; }

    void WriteFile(const std::filesystem::path& path, const uint8_t* bytes, size_t size) const {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }

    // Loads a fresh scene built by `build` (the last scene's objects go) and runs one frame.
    void RunScene(const std::function<void()>& build) {
        build_ = build;
        runtime_->LoadSceneNow("Fuzz");
        runtime_->Step();
    }

private:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) abort();
        root_ = pattern;
        std::filesystem::create_directories(resources());
        engine::Log::SetStderr(false);
        engine::RuntimeOptions options;
        options.headless = true;
        options.dataDir = data().string();
        options.resourceDir = resources().string();
        runtime_ = std::make_unique<engine::Runtime>(options);
        engine::SceneManager::Register("Fuzz", 0, [this](engine::Scene&) { build_(); });
        std::atexit([] { std::filesystem::remove_all(Get().root_); });
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::function<void()> build_;
};

inline std::string Text(const uint8_t* bytes, size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace lastwall::fuzz

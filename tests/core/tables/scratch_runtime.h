#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"

namespace lastwall::testing {

// A headless runtime over a fresh temporary folder: `resources()` is its resource folder (unless
// another one is given) and `data()` its persistent data folder. The folder goes away with the
// fixture.
class ScratchRuntime {
public:
    explicit ScratchRuntime(const std::string& resourceDir = "");
    ~ScratchRuntime();
    ScratchRuntime(const ScratchRuntime&) = delete;
    ScratchRuntime& operator=(const ScratchRuntime&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path resources() const { return root_ / "resources"; }
    std::filesystem::path data() const { return root_ / "data"; }
    engine::Runtime& runtime() { return *runtime_; }

    // Registers a scene built by `build`, loads it and runs its first frame.
    void RunScene(const std::function<void()>& build);

    // Writes a file below the root, making its folders.
    void WriteFile(const std::filesystem::path& relative, const std::string& text) const;
    std::string ReadFile(const std::filesystem::path& relative) const;

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Runtime> runtime_;
    int scenes_ = 0;
};

// AES-256-CBC decryption of a Base64 text under the build's key, written straight against
// OpenSSL so that it checks our cipher from outside. Empty when it does not decrypt.
std::string DecryptWithOpenSsl(const std::string& base64);

}  // namespace lastwall::testing

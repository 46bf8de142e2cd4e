/*
 * Gives each test its own headless engine runtime over a uniquely named temporary folder. The
 * folder is made first because the runtime's data and resource paths come from it, and the
 * destructor undoes this in the opposite order. RunScene builds on that runtime, while WriteFile
 * and ReadFile work below the same root. DecryptWithOpenSsl shares none of this state: it turns
 * Base64 into plain text through OpenSSL alone.
 */
#include "core/tables/scratch_runtime.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/scene_manager.h"

namespace lastwall::testing {

ScratchRuntime::ScratchRuntime(const std::string& resourceDir) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lastwall-tables-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` must be a writable copy and holds the real
    // folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    std::filesystem::create_directories(resources());
    engine::RuntimeOptions options;
    options.headless = true;
    options.dataDir = data().string();
    options.resourceDir = resourceDir.empty() ? resources().string() : resourceDir;
    runtime_ = std::make_unique<engine::Runtime>(options);
}

ScratchRuntime::~ScratchRuntime() {
    // The runtime is destroyed before its data and resource folders are removed from under it.
    runtime_.reset();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ignored);
}

void ScratchRuntime::RunScene(const std::function<void()>& build) {
    // The counter gives each call its own scene name and index: "Scratch1" with 1, then "Scratch2"
    // with 2.
    const std::string name = "Scratch" + std::to_string(++scenes_);
    // `build` is captured by copy, so the registered scene does not depend on the caller's
    // function staying alive.
    engine::SceneManager::Register(name, scenes_, [build](engine::Scene&) { build(); });
    runtime_->LoadSceneNow(name);
    runtime_->Step();
}

void ScratchRuntime::WriteFile(const std::filesystem::path& relative,
                               const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ScratchRuntime::ReadFile(const std::filesystem::path& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DecryptWithOpenSsl(const std::string& base64) {
    std::vector<unsigned char> cipher(base64.size());
    int length =
        EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                        static_cast<int>(base64.size()));
    if (length < 0) return {};
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" gives a length of 3, and its
    // two '=' bring that down to the one real byte.
    for (size_t i = base64.size(); i > 0 && base64[i - 1] == '='; --i) --length;
    const std::string key = LASTWALL_AES_KEY;
    const std::string iv = LASTWALL_AES_IV;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> plain(cipher.size() + 32);
    int written = 0;
    int tail = 0;
    bool ok = EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()),
                                 reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
              EVP_DecryptUpdate(context, plain.data(), &written, cipher.data(), length) == 1 &&
              EVP_DecryptFinal_ex(context, plain.data() + written, &tail) == 1;
    EVP_CIPHER_CTX_free(context);
    // The final step also checks the block padding, so a text made under another key normally ends
    // here as an empty string.
    if (!ok) return {};
    return std::string(reinterpret_cast<const char*>(plain.data()), written + tail);
}

}  // namespace lastwall::testing

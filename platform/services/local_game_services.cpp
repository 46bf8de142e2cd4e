/*
 * Answers the runtime initialisation and the anonymous sign-in locally, after the configured
 * latency and in the configured mode. Both calls go through StandInAnswer and hand it a callback
 * that changes state only when the answer succeeds. That state sits behind shared pointers which
 * the callbacks capture, so a late answer has valid memory to write to even if the service object
 * is gone. Signing in reads the player id from the data folder, or makes one and tries to write it
 * there.
 */
#include "platform/services/local_game_services.h"

#include <filesystem>
#include <random>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/services/data_files.h"

namespace platform {

engine::Async<engine::Done> LocalGameServicesRuntime::InitializeAsync() {
    const RemoteConfigSettings& settings = RemoteConfigSettings::Current();
    return StandInAnswer<engine::Done>(settings.latency, settings.init,
                                       "the game services could not be initialised",
                                       [initialized = initialized_] {
                                           *initialized = true;
                                           return engine::Done{};
                                       });
}

namespace {

// Draws 32 separate hexadecimal digits, so the result passes IsPlayerId when a later sign-in reads
// it back.
std::string NewPlayerId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

// The kept id, or a new one written to the data folder (a run without one keeps it in memory).
std::string KeptPlayerId() {
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return NewPlayerId();
    const std::string path =
        (std::filesystem::path(folder) / LocalAuthentication::kFileName).string();
    if (std::optional<std::string> text = ReadDataFile(path)) {
        if (LocalAuthentication::IsPlayerId(*text)) return *text;
        engine::Log::Error("LocalAuthentication:: ", path, " holds no player id; moved to ",
                           MoveDataFileAside(path), " and signing in as a new player");
    }
    const std::string id = NewPlayerId();
    if (std::optional<std::string> failure = ReplaceDataFile(path, id))
        engine::Log::Error("LocalAuthentication:: ", *failure, "; the player id ", id,
                           " lasts for this run only");
    return id;
}

}  // namespace

// The match is exact: a trailing newline makes 33 characters and fails the size test, and
// uppercase digits fail the loop.
bool LocalAuthentication::IsPlayerId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

engine::Async<engine::Done> LocalAuthentication::SignInAnonymouslyAsync() {
    const RemoteConfigSettings& settings = RemoteConfigSettings::Current();
    return StandInAnswer<engine::Done>(
        settings.latency, settings.signIn, "the anonymous sign-in was refused", [state = state_] {
            // Assigned when the answer arrives, so IsSignedIn stays false during the latency and
            // after a refused sign-in.
            state->playerId = KeptPlayerId();
            engine::Log::Debug("LocalAuthentication:: signed in as ", state->playerId);
            return engine::Done{};
        });
}

}  // namespace platform

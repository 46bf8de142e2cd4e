#pragma once

#include <functional>
#include <string>

#include "platform/services/remote_config_service.h"
#include "platform/services/stand_in_settings.h"

namespace platform {

// An answer of a stand-in after `latency` seconds: the value of `answer` (called then), failed
// with `failure`, or never.
template <class T>
engine::Async<T> StandInAnswer(double latency, StandInMode mode, std::string failure,
                               std::function<T()> answer) {
    engine::AsyncSource<T> result;
    if (mode == StandInMode::hang) return result.GetAsync();
    engine::Delay(latency).Then([result, mode, failure = std::move(failure), answer] {
        if (mode == StandInMode::ok) {
            result.Resolve(answer());
        } else {
            result.Fail(failure);
        }
    });
    return result.GetAsync();
}

// The game-services runtime stand-in: initialises after the latency, or fails when the
// "init" mode of the remote-configuration settings is "fail".
class LocalGameServicesRuntime : public GameServicesRuntime {
public:
    bool IsInitialized() const override { return *initialized_; }
    engine::Async<engine::Done> InitializeAsync() override;

private:
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

// The anonymous sign-in stand-in: the player is a random id kept in "player_id.txt" in the data
// folder (32 lowercase hexadecimal digits), made on the first sign-in. A file that holds no such
// id is logged, moved aside and replaced. The "signIn" mode "fail" makes every sign-in fail.
class LocalAuthentication : public AuthenticationService {
public:
    static constexpr const char* kFileName = "player_id.txt";

    bool IsSignedIn() const override { return !state_->playerId.empty(); }
    engine::Async<engine::Done> SignInAnonymouslyAsync() override;
    const std::string& PlayerId() const override { return state_->playerId; }

    static bool IsPlayerId(const std::string& text);

private:
    struct State {
        std::string playerId;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform

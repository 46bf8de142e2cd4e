#pragma once

#include <string>

#include "platform/services/remote_config_service.h"
#include "platform/services/stand_in_settings.h"

namespace platform {

// An answer of a stand-in after `latency` seconds: done, failed with `failure`, or never.
engine::Async<engine::Done> StandInAnswer(double latency, StandInMode mode, std::string failure);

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

#pragma once

#include <memory>
#include <string>

#include "content/templates/energy_manager.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/text.h"
#include "platform/time/local_clock.h"
#include "services/energy/energy_manager.h"
#include "support/temp_dir.h"

namespace lastwall::testing {

// A headless runtime over a fresh data folder with the wall clock held still and a new game's
// save record, in which the energy module of the home scene is built; frames may be long, so
// hours of play take few of them.
class EnergyWorld {
public:
    EnergyWorld() : runtime_(engine::RuntimeOptions{.dataDir = data_.str()}) {
        platform::LocalClock::SetTestNow(platform::MakeLocalTime(2026, 12, 26, 9, 0, 0));
        // The buy window's advertisement button reads the levels passed.
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        runtime_.time().maximumDeltaTime = 60;
        runtime_.SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
    }
    ~EnergyWorld() {
        platform::LocalClock::UseSystemClock();
        PlayerProfile::gameData.reset();
    }

    engine::Runtime& runtime() { return runtime_; }
    const TempDir& data() const { return data_; }

    // The keys a game closed `secondsAgo` seconds ago with `count` points leaves.
    static void StoreClosedGame(int count, double secondsAgo) {
        engine::Prefs::SetInt("EnergyCount", count);
        engine::Prefs::SetInt("isStopTimer", 0);
        engine::Prefs::SetString("savedDate", DateSecondsAgo(secondsAgo));
    }
    static std::string DateSecondsAgo(double seconds) {
        return platform::FormatGeneralDateTime(
            platform::LocalClock::Now() - std::chrono::seconds(static_cast<long long>(seconds)));
    }
    // Seconds from the stored "savedDate" to now (a large negative number when it does not read).
    static double StoredSecondsAgo() {
        auto saved = platform::ParseGeneralDateTime(engine::Prefs::GetString("savedDate"));
        return saved ? platform::LocalClock::ElapsedSeconds(*saved, platform::LocalClock::Now())
                     : -1e9;
    }

    // Builds the module as a scene would; it wakes, but its first frame has not run.
    EnergyManager* Build() {
        runtime_.registry().BeginBuild();
        EnergyManager* module = content::AddEnergyManager(10);
        runtime_.registry().EndBuild();
        return module;
    }
    // Builds the module and runs its first frame.
    EnergyManager* Start() {
        EnergyManager* module = Build();
        runtime_.Step();
        return module;
    }
    // Plays `seconds` of time in frames of at most 10 s, the wall clock moving along.
    void Play(double seconds) {
        while (seconds > 1e-9) {
            const double frame = std::min(seconds, 10.0);
            platform::LocalClock::AdvanceTestClock(frame);
            runtime_.Step(frame);
            seconds -= frame;
        }
    }

    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }

    static constexpr const char* kBar = "/EnergyManager/EnergyBar";
    static constexpr const char* kWindow = "/EnergyManager/_winBuyEnergy";
    static constexpr const char* kPanel = "/EnergyManager/_winBuyEnergy/Panel";

private:
    TempDir data_;
    engine::Runtime runtime_;
};

}  // namespace lastwall::testing

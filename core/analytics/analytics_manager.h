#pragma once

#include <vector>

#include "core/analytics/analytics_params.h"
#include "core/analytics/event_names.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/json/enum_names.h"

namespace lastwall {

// Standard parameter groups an event can ask for.
enum class T_A_D : int { playerProfile, deviceProfile, levelInfo, levelRoomInfo, tutorial_info };
LASTWALL_ENUM_NAMES(T_A_D, playerProfile, deviceProfile, levelInfo, levelRoomInfo, tutorial_info)

// Where events go. EngineService is the engine's own analytics, which this engine does not have.
enum class AnManPlatform : int { Backend, EngineService };
LASTWALL_ENUM_NAMES(AnManPlatform, Backend, EngineService)

// The one way the game reports analytics events. Lives on an object that survives scene loads;
// the first one created wins.
class AnalyticsManager : public engine::Component {
public:
    static inline engine::Handle<AnalyticsManager> Instance;
    static AnManPlatform CurrentPlatform() { return currentPlatform; }
    // The parameters of the event being built, a copy of the caller's, so no two events share
    // a map. It holds the last event's parameters between calls.
    static inline AnalyticsParams dicParams;

    // Adds the version and language keys and the asked-for groups to the caller's parameters
    // (never overwriting a key the caller set), completes end-of-level events, and hands the event
    // to the destination unless this application version is cut off from analytics.
    static void MyCustomEvent(A_C_E nameEvent, AnalyticsParams dicParams_tmp = {},
                              const std::vector<T_A_D>& typeAddData = {});
    // Adds the pair to dicParams only when the key is absent.
    static void CheckAndAddKeyToDictionary(const AnalyticsKey& key, AnalyticsValue value);
    // Adds qn_versionGame with the gameplay mode and the remote-settings version.
    static void AddVersionParam();

    static void SwitchAnalyticsPlatform(AnManPlatform target);
    static void DisableCurrentPlatform();
    static void EnableBackendPlatform();

    void Awake() override;

private:
    static void AddGroup(T_A_D group);
    static void AddLevelEndParams();
    static void Send(A_C_E nameEvent);

    static inline AnManPlatform currentPlatform = AnManPlatform::Backend;
};

}  // namespace lastwall

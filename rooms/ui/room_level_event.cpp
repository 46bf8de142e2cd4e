/*
 * Joins the caller's parameters to two fixed ones, sends them as one analytics event, and measures
 * how long the level has run.
 */
#include "rooms/ui/room_level_event.h"

#include "core/analytics/gameplay_values.h"
#include "engine/core/time.h"
#include "rooms/ui/room_game_manager.h"

namespace lastwall {

void SendRoomLevelEvent(const char* event, AnalyticsParams params, std::vector<T_A_D> groups) {
    AnalyticsParams all{{A_C_P::qn_roomLevelEvent, event},
                        {A_C_P::qn_currentTypeGameplay, TYPE_GAMEPLAY::room}};
    // A caller's entry under either fixed key is dropped, so the event name and gameplay type
    // above stand.
    for (const auto& [key, value] : params) all.AddIfAbsent(key, value);
    AnalyticsManager::MyCustomEvent(A_C_E::qn5_RoomLevelAnalytics, std::move(all), groups);
}

float RoomLevelMinutes() {
    const RoomGameManager* manager = RoomGameManager::Instance.get();
    const float start = manager ? manager->startTime : 0;
    return (engine::Time::time() - start) / 60.0f;
}

}  // namespace lastwall

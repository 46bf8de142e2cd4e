#pragma once

#include <vector>

#include "core/analytics/analytics_manager.h"

namespace lastwall {

// The room mode's analytics event: qn5_RoomLevelAnalytics with `event` as qn_roomLevelEvent and
// the gameplay type "room", then `params`, with the profile groups in `groups`' order.
void SendRoomLevelEvent(const char* event, AnalyticsParams params, std::vector<T_A_D> groups);

// The game minutes since the room level started (paused time does not count).
float RoomLevelMinutes();

}  // namespace lastwall

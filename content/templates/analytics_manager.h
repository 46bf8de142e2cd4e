#pragma once

#include "engine/core/game_object.h"

namespace lastwall::content {

// The analytics facade with its backend, on one object.
const engine::Template& AnalyticsManagerTemplate();

}  // namespace lastwall::content

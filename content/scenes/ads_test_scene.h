#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The advertisement test scene "AdsTest": the panel that drives the ad-mediation service with
// five on-screen buttons.
void BuildAdsTestScene(engine::Scene& scene);

}  // namespace lastwall::content

#pragma once

#include "engine/core/scene_manager.h"

namespace lastwall::content {

// The developer scene "ServicesTest": the game's services on a plain backdrop before the home
// screen and the battle use them. Its "DevPanel" holds the test buttons (the next dialogue in
// numbering order) and the labels of what they did.
void BuildServicesTestScene(engine::Scene& scene);

}  // namespace lastwall::content

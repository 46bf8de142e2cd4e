#pragma once

#include <string>

namespace lastwall::content {

// The home scene, which the splash loads unless told otherwise.
inline constexpr const char* kHomeSceneName = "Menu";

// Registers every scene of the game with the current runtime. Build index 0 is the start scene;
// its splash loads `sceneAfterSplash` (an unknown name is logged with the scene names, and the
// home scene loads).
void RegisterScenes(const std::string& sceneAfterSplash = kHomeSceneName);

}  // namespace lastwall::content

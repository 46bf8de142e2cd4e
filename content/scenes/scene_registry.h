#pragma once

namespace lastwall::content {

// Registers every scene of the game with the current runtime. Build index 0 is the start scene.
void RegisterScenes();

}  // namespace lastwall::content

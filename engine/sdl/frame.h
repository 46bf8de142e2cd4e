#pragma once

namespace engine {

class DrawList;

// Everything the screen shows this frame, bottom to top: each camera's world, the canvases,
// the overlay labels. Call after UiSystem::Layout.
void BuildFrame(DrawList& list);

}  // namespace engine

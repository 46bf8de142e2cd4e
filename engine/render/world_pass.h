#pragma once

namespace engine {

class DrawList;

// Adds what every enabled camera sees, cameras in rising depth: its background, then its
// renderers by sorting layer, order within the layer, depth (farther first) and creation.
void SubmitWorld(DrawList& list);

}  // namespace engine

#pragma once

namespace lastwall::content {

// Adds the managers that live for the whole run to the scene being built: analytics, sound and
// localisation, with the locale store the localisation table is read from. Call it from the
// builder of the game's first scene, beside the player profile; the managers survive scene loads
// and copies made later destroy themselves.
void AddCoreServiceObjects();

}  // namespace lastwall::content

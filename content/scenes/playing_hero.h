#pragma once

namespace lastwall::content {

// The hero of the defence scene: the switch "CharacterHolder" with one hero model per gun type
// standing on the wall, the tracers in the scene's pool, the touch area over the field with its
// aim marker, the touch listener and the joystick (shown in joystick mode only). The battle menu,
// built before, gets the switch (hidden by the victory) and the touch area.
void AddHero();

}  // namespace lastwall::content

#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Seeded random play written in the scripted-input format (input_script.h): taps, holds and
// drags, most over the field, some on the top strip of the screen (the HUD and the pause
// button) and some on whatever widgets are live on their frame ("press"). The same seed and
// frame count give the same text on every machine, so a run can be replayed with the text.
std::string RandomInputScript(uint64_t seed, int frames, int screenWidth, int screenHeight);

}  // namespace engine

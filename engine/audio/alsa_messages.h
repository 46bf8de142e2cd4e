#pragma once

namespace engine {

// Sends the sound library's own messages (ALSA writes a screenful to stderr when a machine has
// no sound card) to the debug log instead of the terminal. Call before the audio device opens.
void RouteAlsaMessagesToLog();

}  // namespace engine

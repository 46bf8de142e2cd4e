#pragma once

#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// What was played, for tests: every play and one-shot, also on the silent path.
struct AudioPlay {
    std::string clip;
    std::string source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
};

// A sound playing on a mixer channel. Channels are reused once a sound ends, so every
// operation first checks the channel still plays this sound.
struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
};

// The SDL_mixer device. Opening fails without a sound card (then the game goes on silently,
// with one warning line); SDL's "dummy" driver opens without one, so headless runs and tests
// run the mixer code too.
class Mixer {
public:
    // Opens the device once (later calls return the first answer). Headless runs use the dummy
    // driver unless SDL_AUDIODRIVER says otherwise.
    static bool Open(bool headless);
    static bool isOpen();
    static void Close();

    // Plays on a free channel; an empty voice when silent or no channel is free.
    // loops -1: forever.
    static Voice Play(Mix_Chunk* chunk, int loops, float volume);
    static bool IsPlaying(const Voice& voice);
    static void Stop(const Voice& voice);
    static void SetVolume(const Voice& voice, float volume);
    static void Pause(const Voice& voice);
    static void Resume(const Voice& voice);

    static void Record(AudioPlay play);
    static const std::vector<AudioPlay>& history();
    static void ClearHistory();
};

}  // namespace engine

/*
 * Plays sound chunks on SDL_mixer channels and keeps a bounded list of recorded plays, with
 * everything held in one function-local state. Open must succeed before Play gives out a voice.
 * The voice pairs a channel with its chunk, and the later controls pass through IsPlaying, so they
 * do nothing once that channel has ended or carries another chunk. The recorded list needs no
 * device.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/alsa_messages.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kSoundRate = 22050;
constexpr size_t kHistoryLimit = 1000;

struct State {
    bool tried = false;
    bool open = false;
    std::vector<AudioPlay> history;
};

State& state() {
    static State s;
    return s;
}

int ToMixVolume(float volume) {
    // The clamp comes first, and the added 0.5 makes the cast round to nearest: 0.5 gives 64 of
    // 128, and 1.7 gives 128.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool Mixer::Open(bool headless) {
    State& s = state();
    // A failed attempt is remembered too, so the warning appears once until Close resets the flag.
    if (s.tried) return s.open;
    s.tried = true;
    // Has to be set before SDL_InitSubSystem, which picks the driver from it.
    if (headless && !std::getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    RouteAlsaMessagesToLog();
    // The format of the packaged sounds (tools/assets/sounds), so a sound loads as a copy rather
    // than through a resampler; a device that cannot take it opens at its own.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSoundRate, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
        Log::Warning("Audio: no sound device (", Mix_GetError(), "); the game runs without sound");
        return false;
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    return true;
}

bool Mixer::isOpen() {
    return state().open;
}

void Mixer::Close() {
    State& s = state();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.tried = false;
}

Voice Mixer::Play(Mix_Chunk* chunk, int loops, float volume) {
    if (!state().open || !chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        Log::Debug("Audio: no free channel: ", Mix_GetError());
        return {};
    }
    // A channel keeps the volume of its previous sound, so each play sets it anew.
    Mix_Volume(channel, ToMixVolume(volume));
    return {channel, chunk};
}

bool Mixer::IsPlaying(const Voice& voice) {
    // Mix_Playing also counts a paused channel, which is why Resume can still reach a paused
    // voice.
    return state().open && voice.channel >= 0 && Mix_Playing(voice.channel) &&
           Mix_GetChunk(voice.channel) == voice.chunk;
}

void Mixer::Stop(const Voice& voice) {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

void Mixer::SetVolume(const Voice& voice, float volume) {
    if (IsPlaying(voice)) Mix_Volume(voice.channel, ToMixVolume(volume));
}

void Mixer::Pause(const Voice& voice) {
    if (IsPlaying(voice)) Mix_Pause(voice.channel);
}

void Mixer::Resume(const Voice& voice) {
    if (IsPlaying(voice)) Mix_Resume(voice.channel);
}

void Mixer::Record(AudioPlay play) {
    auto& history = state().history;
    // Drops the oldest entry first, so the list stays at 1000 at most.
    if (history.size() >= kHistoryLimit) history.erase(history.begin());
    history.push_back(std::move(play));
}

const std::vector<AudioPlay>& Mixer::history() {
    return state().history;
}
void Mixer::ClearHistory() {
    state().history.clear();
}

}  // namespace engine

/*
 * Loads WAV clips by resource path and makes their mixer chunks on demand. Load reads the file
 * only to measure its length, then shares the clip through a cache that keeps it alive. Chunk
 * decodes the file again once the mixer is open, and builds resampled copies for other pitches.
 * The clip owns these chunks and frees them in its destructor.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

// A copy of a 16-bit chunk played `pitch` times faster (linear interpolation), so a pitched
// sound is both higher and shorter, as a sped-up recording is.
Mix_Chunk* Resample(const Mix_Chunk& source, float pitch) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV converts sounds to the device's format, so the device's settings also describe
    // the source samples.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels <= 0)
        return nullptr;
    const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
    size_t frames = source.alen / (sizeof(Sint16) * channels);
    // Pitch 1.5 turns 44100 frames into 29400.
    size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    if (frames < 2 || outFrames == 0) return nullptr;
    size_t bytes = outFrames * channels * sizeof(Sint16);
    auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!out || !chunk) {
        SDL_free(out);
        SDL_free(chunk);
        return nullptr;
    }
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * pitch;
        // Stopping at frames - 2 keeps i0 + 1 inside the source. With 4 frames at pitch 0.5,
        // output frame 7 reads at 3.5: i0 is 2, t is 1.5 and gets capped to 1, giving the last
        // frame.
        size_t i0 = std::min(static_cast<size_t>(at), frames - 2);
        float t = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < channels; ++c) {
            float a = in[i0 * channels + c], b = in[(i0 + 1) * channels + c];
            out[i * channels + c] = static_cast<Sint16>(a + (b - a) * std::min(t, 1.0f));
        }
    }
    // This flag makes Mix_FreeChunk release the samples too, which is why they come from
    // SDL_malloc.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = source.volume;
    return chunk;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

AudioClip::~AudioClip() {
    for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Only successful loads are cached, so a failed path is tried again on the next call.
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    auto file = Resources::Find(path, ".wav");
    if (!file) {
        Log::Error("AudioClip: no sound resource ", path);
        return nullptr;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file->c_str(), &spec, &buffer, &bytes)) {
        Log::Error("AudioClip: cannot read ", *file, ": ", SDL_GetError());
        return nullptr;
    }
    SDL_FreeWAV(buffer);
    // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    float frameBytes = static_cast<float>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    float length = spec.freq > 0 && frameBytes > 0 ? bytes / frameBytes / spec.freq : 0;
    auto clip =
        std::make_shared<AudioClip>(std::filesystem::path(path).filename().string(), *file, length);
    cache()[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), "", length);
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
    if (!Mixer::isOpen() || file_.empty()) return nullptr;
    // The file is tried once, so a broken one logs a single error however often it is played. A
    // closed mixer returns earlier and doesn't use up the try.
    if (!loadTried_) {
        loadTried_ = true;
        chunk_ = Mix_LoadWAV(file_.c_str());
        if (!chunk_) Log::Error("AudioClip: cannot load ", file_, ": ", Mix_GetError());
    }
    if (!chunk_ || std::abs(pitch - 1) < 0.005f || pitch <= 0) return chunk_;
    // Rounding to hundredths limits how many variants are kept: 1.256 becomes key 126, and 5 is
    // held at 300.
    int key = std::clamp(static_cast<int>(std::lround(pitch * 100)), 10, 300);
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
    Mix_Chunk* variant = Resample(*chunk_, static_cast<float>(key) / 100);
    pitched_[key] = variant ? variant : nullptr;
    return variant ? variant : chunk_;
}

}  // namespace engine

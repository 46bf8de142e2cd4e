/*
 * Plays clips through the mixer while keeping its own record of playback time. Play notes the
 * start time and pitch, and time and isPlaying work from those, not from the mixer voice, so they
 * also hold when no voice was obtained. One-shots have separate voices that Stop ends but Pause
 * leaves running.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"

namespace engine {
namespace {
double Now() {
    return Time::unscaledTime();
}
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    Mixer::SetVolume(voice_, Audible());
    std::erase_if(oneShots_, [](const Voice& v) { return !Mixer::IsPlaying(v); });
}

void AudioSource::Play() {
    // This also ends running one-shots.
    Stop();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Now();
    // The pitch is fixed here, so changing the public field later doesn't make the reported time
    // jump.
    playPitch_ = pitch > 0 ? pitch : 1;
    Mixer::Record({clip->name(), name(), Audible(), playPitch_, loop, false});
    voice_ = Mixer::Play(clip->Chunk(playPitch_), loop ? -1 : 0, Audible());
}

void AudioSource::Stop() {
    Mixer::Stop(voice_);
    for (const Voice& v : oneShots_) Mixer::Stop(v);
    oneShots_.clear();
    voice_ = {};
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Now();
    Mixer::Pause(voice_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Moving the start forward leaves the pause out of the elapsed time: started at 10, paused at
    // 12 and resumed at 20, it becomes 18.
    startedAt_ += Now() - pausedAt_;
    Mixer::Resume(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    float volume = Audible() * std::max(volumeScale, 0.0f);
    float p = pitch > 0 ? pitch : 1;
    Mixer::Record({oneShot->name(), name(), volume, p, false, true});
    // Dropping finished voices here keeps the list from growing with each shot.
    std::erase_if(oneShots_, [](const Voice& v) { return !Mixer::IsPlaying(v); });
    if (Voice v = Mixer::Play(oneShot->Chunk(p), 0, volume); v.channel >= 0) oneShots_.push_back(v);
}

float AudioSource::time() const {
    if (!playing_ || !clip) return 0;
    double elapsed = ((paused_ ? pausedAt_ : Now()) - startedAt_) * playPitch_;
    float length = clip->length();
    // The length check avoids fmod by zero. A 2-second loop after 5 seconds reads 1.
    if (loop && length > 0)
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
    return static_cast<float>(std::min(elapsed, static_cast<double>(length)));
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    if (loop) return true;
    // At pitch 1.5 a 3-second clip ends after 2 seconds; playing_ itself stays set until Stop.
    return (Now() - startedAt_) * playPitch_ < clip->length();
}

}  // namespace engine

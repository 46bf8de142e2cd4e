#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

// Plays clips on its object: one clip at a time with Play (looping or not) and any number of
// one-shots on top. Volume and mute apply to what is playing at once. Whether a clip is still
// playing follows the game's unscaled clock, so it reads the same with or without a device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float pitch = 1;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const;
    // Seconds into the clip started with Play.
    float time() const;

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float Audible() const { return mute_ ? 0.0f : volume_; }
    void ApplyVolume();

    float volume_ = 1;
    bool mute_ = false;
    Voice voice_;
    std::vector<Voice> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
    float playPitch_ = 1;
};

}  // namespace engine

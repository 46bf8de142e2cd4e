#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lastwall {

// The casing sound of a shell-casing effect: one sound per enable, at the first particle
// collision, however often the casings bounce.
class ShellParticleSound : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> shellSound;
    float shellSoundVolume = 0.5f;
    bool allowPlaySound = true;

    void OnEnable() override { allowPlaySound = true; }
    // Called by the particle effect when one of its particles hits something.
    void OnParticleCollision();
};

}  // namespace lastwall

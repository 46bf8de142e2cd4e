/*
 * Plays one casing sound by the switch rule, then blocks repeats until OnEnable.
 */
#include "core/audio/shell_particle_sound.h"

#include "core/audio/sound_manager.h"

namespace lastwall {

void ShellParticleSound::OnParticleCollision() {
    if (!allowPlaySound) return;
    SoundManager::PlaySfx(shellSound, shellSoundVolume, true);
    allowPlaySound = false;
}

}  // namespace lastwall

/*
 * Drives the flipbook on the same object as a one-shot and keeps the sprite renderer enabled only
 * while that flipbook plays. LateUpdate checks again each frame, which hides the sprite once the
 * flipbook has ended by itself.
 */
#include "engine/anim/particle_effect.h"

#include "engine/anim/flipbook.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

Flipbook* ParticleEffect::flipbook() const {
    return GetComponent<Flipbook>();
}

void ParticleEffect::Awake() {
    if (Flipbook* book = flipbook()) {
        book->loop = false;
        book->deactivateAtEnd = false;
        book->playOnEnable = playOnAwake;
        // The new playOnEnable does not affect a flipbook that is already playing.
        if (!playOnAwake) book->Stop();
    }
    ShowWhilePlaying();
}

void ParticleEffect::Play() {
    Flipbook* book = flipbook();
    if (!book) {
        Log::Warning("ParticleEffect: '", name(), "' has no flipbook to play");
        return;
    }
    // Enabled before the restart, because OnEnable stops the flipbook when playOnEnable is off.
    book->SetEnabled(true);
    book->Restart();
    ShowWhilePlaying();
}

void ParticleEffect::Stop() {
    if (Flipbook* book = flipbook()) book->Stop();
    ShowWhilePlaying();
}

bool ParticleEffect::isPlaying() const {
    Flipbook* book = flipbook();
    return book && book->isPlaying() && book->isActiveAndEnabled();
}

void ParticleEffect::LateUpdate() {
    ShowWhilePlaying();
}

void ParticleEffect::ShowWhilePlaying() {
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetEnabled(isPlaying());
}

}  // namespace engine

/*
 * Plays music and effects through two audio sources that Awake creates, so Awake has to run before
 * anything is played. Most static calls check Instance, choose a clip and end in one of two
 * PlaySound overloads: the one without a volume applies the plain rule, the one with a volume the
 * switch rule. Both tell music from effects by comparing the target with musicAudio. Sound groups
 * take another path: OnEnable collects them into audioSets, and PlaySourceSetByName plays a random
 * member's clip through soundFx with that member's settings.
 */
#include "core/audio/sound_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/audio/letter_write_sound.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/persistent_instance.h"
#include "engine/core/random.h"

namespace lastwall {

namespace {

// An empty clip gives an empty name, so the log lines can run before the clip is checked.
std::string ClipName(const SoundManager::Clip& clip) {
    return clip ? clip->name() : std::string();
}

}  // namespace

void SoundManager::Awake() {
    // A later copy stops here and gets no audio sources.
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
    musicAudio = gameObject()->AddComponent<engine::AudioSource>();
    musicAudio->loop = true;
    musicAudio->SetVolume(0.5f);
    soundFx = gameObject()->AddComponent<engine::AudioSource>();
}

void SoundManager::OnEnable() {
    // Registering with this as the owner lets OnDisable remove the handler; otherwise each disable
    // and enable would add another one and a tick would sound several times.
    LetterWriteSound::OnLetterTick.Add([] { DialogueLetterWriteSound(); }, this);
    CollectAudioSets();
}

void SoundManager::OnDisable() {
    LetterWriteSound::OnLetterTick.RemoveOwner(this);
}

void SoundManager::Start() {
    // Send drops an event while AnalyticsBackend::Instance is unset, so the backend has to be
    // there before this runs.
    AnalyticsManager::MyCustomEvent(A_C_E::qn0_OpenGame, {}, {T_A_D::playerProfile});
}

void SoundManager::CollectAudioSets() {
    // One slot per enumeration value, all empty at first. The value itself is the index, so the
    // values must run from 0 without gaps: KatanaSource is slot 0 and ZombieSpawn slot 6.
    audioSets.assign(platform::EnumCount<SOURCE_SET_LIST>(), nullptr);
    const auto candidates = gameObject()->GetComponentsInChildren<AudioSet>();
    for (size_t index = 0; index < audioSets.size(); ++index) {
        const auto value = static_cast<SOURCE_SET_LIST>(index);
        const std::string name(platform::EnumName(value));
        AudioSet* found = nullptr;
        for (AudioSet* set : candidates) {
            // The object's name decides the match, and the first active one with that name is
            // taken.
            if (set->isActiveAndEnabled() && set->gameObject()->name() == name) {
                found = set;
                break;
            }
        }
        if (!found) {
            engine::Log::Error("!!! In SoundManager: Do Not found object name: ", name,
                               ". Check children in object scene SoundManager.");
            continue;
        }
        found->audioSources = found->gameObject()->GetComponents<engine::AudioSource>();
        // Adding a source here means that a group that was found has at least one to pick from.
        if (found->audioSources.empty()) {
            engine::Log::Warning("No AudioSource found on object: ", name, ". Adding a new one.");
            found->audioSource = found->gameObject()->AddComponent<engine::AudioSource>();
            found->audioSources.push_back(found->audioSource);
        }
        // A mismatch is only reported; the group still goes into the slot of its object's name.
        if (found->soundName != value) {
            engine::Log::Error("!!! In SoundManager: Do Not MATCH object name: '", name,
                               "' and soundName: '", platform::EnumName(found->soundName),
                               "'. Check children in object scene SoundManager.");
        }
        // Each group keeps its own place, so a missing one never shifts the others.
        audioSets[index] = found;
    }
}

void SoundManager::PlaySound(const Clip& clip, engine::AudioSource* target) {
    if (!Instance) return;
    if (!clip) {
        engine::Log::Error("SoundManager No soundClip");
        return;
    }
    if (target == Instance->musicAudio) {
        // Asking for the clip that is already set leaves the music where it is. For a new clip the
        // volume stays as last set by Awake, MusicVolume or a switch-rule call.
        if (target->clip == clip) return;
        target->clip = clip;
        target->Play();
        return;
    }
    // PlaySourceSfx leaves a random pitch on this shared source, so it is set back before an
    // ordinary effect.
    target->pitch = 1;
    target->PlayOneShot(clip, SoundVolume());
}

void SoundManager::PlaySound(const Clip& clip, engine::AudioSource* target, float volume,
                             bool debug) {
    if (debug) engine::Log::Debug("SoundManager PlaySound clip=", ClipName(clip));
    if (!Instance) return;
    if (!clip) {
        engine::Log::Error("SoundManager No soundClip");
        return;
    }
    if (target == Instance->musicAudio) {
        // With music off the clip still starts, silently, so raising the volume later makes it
        // heard without another Play.
        target->SetVolume(PlayerProfile::isMusic() ? volume : 0.0f);
        target->clip = clip;
        target->Play();
        return;
    }
    if (!PlayerProfile::isSound()) return;
    target->pitch = 1;
    // The clip's own volume scales the effects volume: 0.8 for effects and 0.5 for the clip pass
    // 0.4.
    target->PlayOneShot(clip, SoundVolume() * volume);
}

void SoundManager::Click() {
    if (Instance) PlaySfx(Instance->soundClick);
}

void SoundManager::PlaySfx(const Clip& soundClip) {
    engine::Log::Debug("SoundManager PlaySfx soundClip", ClipName(soundClip));
    if (Instance) PlaySound(soundClip, Instance->soundFx);
}

void SoundManager::PlaySfx(const Clip& soundClip, float volume, bool debug) {
    if (Instance) PlaySound(soundClip, Instance->soundFx, volume, debug);
}

void SoundManager::PlaySfxSetVolume(const Clip& soundClip, float volume) {
    PlaySfx(soundClip, volume, true);
}

const SoundManager::Clip* SoundManager::PickRandom(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    // Relies on the upper bound of Range being exclusive: three clips give an index from 0 to 2.
    // The result points into the caller's list and is valid only as long as that list is
    // unchanged.
    return &clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void SoundManager::PlaySfx(const std::vector<Clip>& soundClips) {
    if (const Clip* clip = PickRandom(soundClips)) PlaySfx(*clip);
}

void SoundManager::PlaySfx(const std::vector<Clip>& soundClips, float volume) {
    if (const Clip* clip = PickRandom(soundClips)) PlaySfx(*clip, volume, true);
}

void SoundManager::PlaySfx(TYPE_ITEM typeItem, int idItem, int idSound) {
    if (!Instance) return;
    Clip clip;
    float volume = 0.5f;
    if (typeItem == TYPE_ITEM::WEAPON) {
        const auto& weapons = Instance->sfxWeaponList;
        // The order of these tests matters: negative numbers are rejected before the casts, which
        // would turn them into huge indexes, and idItem is checked before it is used to reach the
        // weapon's sounds. With two weapons, idItem 2 is refused.
        if (idItem < 0 || static_cast<size_t>(idItem) >= weapons.size() || idSound < 0 ||
            static_cast<size_t>(idSound) >=
                weapons[static_cast<size_t>(idItem)].sfxItemList.size()) {
            engine::Log::Error("SoundManager:: weapon ", idItem, " has no sound ", idSound);
            return;
        }
        const auto& weapon = weapons[static_cast<size_t>(idItem)];
        const auto& sound = weapon.sfxItemList[static_cast<size_t>(idSound)];
        clip = sound.soundClip;
        volume = sound.volume;
        engine::Log::Debug("SoundManager idItem=", idItem,
                           " sfxWeaponList[0].nameItem=", weapon.nameItem, " clip=", ClipName(clip),
                           " volume=", volume);
    }
    // For an item kind other than WEAPON the clip is still empty, so PlaySound logs the missing
    // clip and plays nothing.
    PlaySound(clip, Instance->soundFx, volume, true);
}

void SoundManager::PlaySoundByName(SOUND_LIST soundName) {
    if (!Instance) return;
    switch (soundName) {
        case SOUND_LIST::burningSound:
            PlaySound(Instance->burningSound, Instance->soundFx);
            break;
    }
}

void SoundManager::PlaySourceSetByName(SOURCE_SET_LIST setName) {
    engine::Log::Debug("SoundManager SOURCE_SET_LIST=", platform::EnumName(setName));
    if (!Instance) return;
    const auto index = static_cast<size_t>(setName);
    // The size test covers a list that has not been collected yet; an empty slot means the group
    // was not found in the scene.
    AudioSet* group = index < Instance->audioSets.size() ? Instance->audioSets[index] : nullptr;
    if (!group || group->audioSources.empty()) {
        engine::Log::Error("SoundManager:: no sound group ", platform::EnumName(setName));
        return;
    }
    const auto& sources = group->audioSources;
    const int pick = engine::Random::Range(0, static_cast<int>(sources.size()));
    Instance->PlaySourceSfx(sources[static_cast<size_t>(pick)], group->pitch);
}

// The source serves only as a template for clip, volume and pitch; the sound itself comes from
// soundFx.
void SoundManager::PlaySourceSfx(engine::AudioSource* source, float pitch) {
    engine::Log::Debug("SoundManager::PlaySourceSfx::", source->gameObject()->name());
    if (!source->clip) {
        engine::Log::Error("SoundManager No soundClip");
        return;
    }
    // An effects volume of 0 silences the group. Otherwise the source's own volume is passed as it
    // is: a source at 0.8 passes 0.8 whatever the effects volume.
    const float volume = SoundVolume() == 0 ? 0.0f : source->volume();
    soundFx->pitch = GetRandomPitch(pitch, source->pitch);
    soundFx->PlayOneShot(source->clip, volume);
}

float SoundManager::GetRandomPitch(float maxPitchOffset, float startPitch) {
    // With a start pitch of 1 and an offset of 0.1 the result lies between 0.9 and 1.1; an offset
    // of 0 keeps the start pitch.
    return startPitch + engine::Random::Range(-maxPitchOffset, maxPitchOffset);
}

void SoundManager::PlayMusic(const Clip& clip) {
    engine::Log::Debug("SoundManager PlayMusic", ClipName(clip));
    if (Instance) PlaySound(clip, Instance->musicAudio);
}

void SoundManager::PlayMusic(const Clip& clip, float volume) {
    engine::Log::Debug("SoundManager PlayMusic", ClipName(clip), " Volume=", volume);
    if (Instance) PlaySound(clip, Instance->musicAudio, volume, false);
}

void SoundManager::PlayMusicGame() {
    engine::Log::Debug("SoundManager PlayMusicGame");
    // Passing a volume selects the switch rule, so calling this again starts the same track from
    // the beginning. The menu and room versions work the same way.
    PlayMusic(musicsGame, musicsGameVolume);
}

void SoundManager::PlayMusicMenu() {
    engine::Log::Debug("SoundManager PlayMusicMenu");
    PlayMusic(musicsMenu, musicsMenuVolume);
}

void SoundManager::PlayMusicRoom() {
    engine::Log::Debug("SoundManager PlayMusicRoom");
    PlayMusic(musicsRoom, musicsRoomVolume);
}

void SoundManager::PauseMusic(bool isPause) {
    engine::Log::Debug("SoundManager PauseMusic=", isPause);
    // Mutes instead of stopping, so no new Play is needed to bring the music back. It uses
    // musicAudio directly and has to be called on the object whose Awake created it.
    musicAudio->SetMute(isPause);
}

float SoundManager::MusicVolume() {
    return Instance ? Instance->musicAudio->volume() : 0.0f;
}

void SoundManager::MusicVolume(float volume) {
    if (Instance) Instance->musicAudio->SetVolume(volume);
}

float SoundManager::SoundVolume() {
    // Without an Instance this gives 0, the same answer as for effects turned fully down.
    return Instance ? Instance->soundFx->volume() : 0.0f;
}

void SoundManager::SoundVolume(float volume) {
    if (Instance) Instance->soundFx->SetVolume(volume);
}

void SoundManager::DialogueLetterWriteSound() {
    // Passing false for debug keeps a log line from being written for every letter.
    if (Instance) PlaySfx(Instance->letterWriteSound, Instance->sound_letterWriteSound, false);
}

}  // namespace lastwall

#pragma once

#include <memory>
#include <vector>

#include "core/audio/audio_set.h"
#include "core/audio/weapon_sounds.h"
#include "core/tables/item_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// Sounds played by name.
enum class SOUND_LIST : int { burningSound };
LASTWALL_ENUM_NAMES(SOUND_LIST, burningSound)

// The one place that plays music and sound effects: a looping music source and an effects source
// on which every effect plays as a one-shot. Lives on an object that survives scene loads (the
// first one created wins); its sound groups are child objects named like SOURCE_SET_LIST values.
//
// Two rules decide how a clip plays. The plain rule ignores the player's switches: music restarts
// only for another clip, effects play at the effects volume. The switch rule follows them: music
// always restarts, at volume 0 when music is off; effects play only when sound is on.
class SoundManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SOURCE_SET_LIST = lastwall::SOURCE_SET_LIST;
    using SOUND_LIST = lastwall::SOUND_LIST;

    static inline engine::Handle<SoundManager> Instance;

    std::vector<itemAllSoundsClass> sfxWeaponList;
    Clip beginSoundInMainMenu;
    Clip musicsGame;
    float musicsGameVolume = 0.5f;
    Clip musicsMenu;
    float musicsMenuVolume = 0.5f;
    Clip musicsRoom;
    float musicsRoomVolume = 0.5f;
    Clip soundClick;
    Clip soundFail;
    Clip soundPause;
    Clip soundShowStagePanel;
    Clip swapGun;
    Clip emptyGun;
    Clip soundPurchased;
    Clip soundUpgrade;
    Clip soundNotEnoughCoin;
    Clip soundVictoryPanel;
    Clip soundStar1;
    Clip soundStar2;
    Clip soundStar3;
    engine::AudioSource* musicAudio = nullptr;
    engine::AudioSource* soundFx = nullptr;
    Clip BTsoundOpen;
    Clip BTsoundHide;
    Clip BTsoundUseBoost;
    Clip throwGrenadeSound;
    Clip soundEquip;
    Clip soundFirePistol;
    float soundFirePistolVolume = 0.5f;
    Clip shellSound;
    float shellSoundVolume = 0.5f;
    Clip letterWriteSound;
    float sound_letterWriteSound = 0.5f;
    Clip reloadSound;
    float reloadSoundVolume = 0.5f;
    Clip burningSound;
    // Indexed by SOURCE_SET_LIST; a group missing from the scene stays empty.
    std::vector<AudioSet*> audioSets;

    // Every operation below plays nothing while there is no Instance (the log lines still show).
    static void Click();
    // Click for button bindings.
    void ClickBut() { Click(); }
    static void PlaySfx(const Clip& soundClip);
    static void PlaySfx(const Clip& soundClip, float volume, bool debug);
    static void PlaySfxSetVolume(const Clip& soundClip, float volume);
    // One clip of the list at random; nothing for an empty list.
    static void PlaySfx(const std::vector<Clip>& soundClips);
    static void PlaySfx(const std::vector<Clip>& soundClips, float volume);
    // Sound idSound (a TYPE_WEAPON_SFX position) of weapon idItem; other item kinds have none.
    static void PlaySfx(TYPE_ITEM typeItem, int idItem, int idSound);
    static void PlaySoundByName(SOUND_LIST soundName);
    static void PlaySourceSetByName(SOURCE_SET_LIST setName);
    static void PlayMusic(const Clip& clip);
    static void PlayMusic(const Clip& clip, float volume);
    void PlayMusicGame();
    void PlayMusicMenu();
    void PlayMusicRoom();
    void PauseMusic(bool isPause);
    static float MusicVolume();
    static void MusicVolume(float volume);
    static float SoundVolume();
    static void SoundVolume(float volume);
    static void DialogueLetterWriteSound();
    // startPitch plus a uniform random offset within +-maxPitchOffset.
    static float GetRandomPitch(float maxPitchOffset, float startPitch);

    void Awake() override;
    // Plays the letter tick of the energy module's typewriter while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static void PlaySound(const Clip& clip, engine::AudioSource* target);
    static void PlaySound(const Clip& clip, engine::AudioSource* target, float volume, bool debug);
    static const Clip* PickRandom(const std::vector<Clip>& clips);
    void PlaySourceSfx(engine::AudioSource* source, float pitch);
    void CollectAudioSets();
};

}  // namespace lastwall

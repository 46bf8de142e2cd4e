/*
 * Builds the sound manager's object tree from tables of file stems. The template's Build function
 * fills the manager's single clip fields first, then its list of weapon sounds, then adds one
 * child object per sound group. Table positions carry meaning: a weapon's index is part of its
 * file names, and a group's index is cast straight to its enum value. Reordering a table therefore
 * changes which files are loaded for which entry.
 */
#include "content/templates/sound_manager.h"

#include <array>
#include <string>

#include "core/audio/sound_manager.h"
#include "engine/engine.h"

namespace lastwall::content {
namespace {

using Clip = SoundManager::Clip;

// Takes a stem relative to Sounds/, so "click" loads "Sounds/click".
Clip Sound(const std::string& stem) {
    return engine::AudioClip::Load("Sounds/" + stem);
}

// Pairs a pointer to a SoundManager member with a file stem, so one loop can fill differently
// named fields. A new single clip needs only a new row in the table.
struct ClipField {
    Clip SoundManager::*field;
    const char* stem;
};

constexpr ClipField kClips[] = {
    {&SoundManager::beginSoundInMainMenu, "begin_main_menu"},
    {&SoundManager::musicsGame, "music_game"},
    {&SoundManager::musicsMenu, "music_menu"},
    {&SoundManager::musicsRoom, "music_room"},
    {&SoundManager::soundClick, "click"},
    {&SoundManager::soundFail, "fail"},
    {&SoundManager::soundPause, "pause"},
    {&SoundManager::soundShowStagePanel, "show_stage_panel"},
    {&SoundManager::swapGun, "swap_gun"},
    {&SoundManager::emptyGun, "empty_gun"},
    {&SoundManager::soundPurchased, "purchased"},
    {&SoundManager::soundUpgrade, "upgrade"},
    {&SoundManager::soundNotEnoughCoin, "not_enough_coin"},
    {&SoundManager::soundVictoryPanel, "victory"},
    {&SoundManager::soundStar1, "star1"},
    {&SoundManager::soundStar2, "star2"},
    {&SoundManager::soundStar3, "star3"},
    {&SoundManager::BTsoundOpen, "panel_open"},
    {&SoundManager::BTsoundHide, "panel_hide"},
    {&SoundManager::BTsoundUseBoost, "use_boost"},
    {&SoundManager::throwGrenadeSound, "throw_grenade"},
    {&SoundManager::soundEquip, "equip"},
    {&SoundManager::soundFirePistol, "weapon0_shoot"},
    {&SoundManager::shellSound, "weapon0_shell"},
    {&SoundManager::letterWriteSound, "letter_write"},
    {&SoundManager::reloadSound, "weapon0_reload"},
    {&SoundManager::burningSound, "burning"},
};

// Shop weapon i has the files weapon<i>_<TYPE_WEAPON_SFX name>.
constexpr std::array<const char*, 6> kWeaponNames{"Pistol", "Usi",    "Shotgun",
                                                  "M16",    "Sniper", "Machinegun"};

// Group i of SOURCE_SET_LIST has the files <stem>_0 and <stem>_1.
constexpr std::array<const char*, 7> kGroupStems{
    "katana", "bita", "punch", "hero_hit", "hero_die", "zombie_hand_attack", "zombie_spawn"};
// AddGroup uses a stem's index as a SOURCE_SET_LIST value, so a group added to the enum without a
// stem here stops the build.
static_assert(kGroupStems.size() == platform::EnumCount<SOURCE_SET_LIST>());

// The pitch range of every group: each play is up to 10% higher or lower.
constexpr float kGroupPitchRange = 0.1f;
constexpr int kClipsPerGroup = 2;

// Casts each number from 0 up to the enum's count to a TYPE_WEAPON_SFX, so the enumerators must
// run from 0 without gaps. The enumerator's name ends the file name: renaming one means renaming a
// file for each weapon. Weapon 3 is listed as "M16" but its files begin with "weapon3_".
itemAllSoundsClass WeaponSounds(size_t weapon) {
    itemAllSoundsClass sounds;
    sounds.nameItem = kWeaponNames[weapon];
    for (size_t kind = 0; kind < platform::EnumCount<TYPE_WEAPON_SFX>(); ++kind) {
        SfxSoundClass sound;
        sound.nameSfx = static_cast<TYPE_WEAPON_SFX>(kind);
        sound.soundClip = Sound("weapon" + std::to_string(weapon) + "_" +
                                std::string(platform::EnumName(sound.nameSfx)));
        sounds.sfxItemList.push_back(sound);
    }
    return sounds;
}

// The child object is named after the enumerator while its files use the stem, so the two can
// differ. Index 0 loads "katana_0" and "katana_1", each into an audio source of its own at half
// volume.
void AddGroup(engine::Transform* parent, size_t index) {
    const auto value = static_cast<SOURCE_SET_LIST>(index);
    engine::GameObject* holder =
        engine::CreateObject(std::string(platform::EnumName(value)), parent);
    auto* group = holder->AddComponent<AudioSet>();
    group->soundName = value;
    group->pitch = kGroupPitchRange;
    for (int clip = 0; clip < kClipsPerGroup; ++clip) {
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->clip = Sound(std::string(kGroupStems[index]) + "_" + std::to_string(clip));
        source->SetVolume(0.5f);
        // The group's own field keeps the first source, clip 0; the second is reachable only as a
        // component of the holder.
        if (!group->audioSource) group->audioSource = source;
    }
}

void Build(engine::GameObject& root) {
    auto* manager = root.AddComponent<SoundManager>();
    // Writes through the member pointer, so each row sets its own field of this manager.
    for (const ClipField& clip : kClips) manager->*clip.field = Sound(clip.stem);
    for (size_t weapon = 0; weapon < kWeaponNames.size(); ++weapon) {
        manager->sfxWeaponList.push_back(WeaponSounds(weapon));
    }
    for (size_t group = 0; group < kGroupStems.size(); ++group) AddGroup(root.transform(), group);
}

}  // namespace

const engine::Template& SoundManagerTemplate() {
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const engine::Template kTemplate{"SoundManager", Build};
    return kTemplate;
}

}  // namespace lastwall::content

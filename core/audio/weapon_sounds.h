#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "platform/json/enum_names.h"

namespace lastwall {

// The sounds of one weapon, by position in its list.
enum class TYPE_WEAPON_SFX : int { shoot, reload, shell, sfx };
LASTWALL_ENUM_NAMES(TYPE_WEAPON_SFX, shoot, reload, shell, sfx)

struct SfxSoundClass {
    TYPE_WEAPON_SFX nameSfx = TYPE_WEAPON_SFX::shoot;
    std::shared_ptr<engine::AudioClip> soundClip;
    float volume = 0.5f;
};

// One weapon's sounds, indexed by TYPE_WEAPON_SFX.
struct itemAllSoundsClass {
    // For log lines.
    std::string nameItem;
    std::vector<SfxSoundClass> sfxItemList;
};

}  // namespace lastwall

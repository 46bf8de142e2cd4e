#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "platform/json/enum_names.h"

namespace lastwall {

// The named sound groups: a group's value names the child object of the sound manager that
// holds it.
enum class SOURCE_SET_LIST : int {
    KatanaSource,
    BitaSource,
    PunchSource,
    HeroHitPunchSource,
    HeroDieSource,
    ZombieHandAttackSource,
    ZombieSpawn,
};
LASTWALL_ENUM_NAMES(SOURCE_SET_LIST, KatanaSource, BitaSource, PunchSource, HeroHitPunchSource,
                    HeroDieSource, ZombieHandAttackSource, ZombieSpawn)

// One sound group on a child object of the sound manager: prepared audio sources, each with its
// clip, volume and pitch, played at random with a random pitch offset.
class AudioSet : public engine::Component {
public:
    SOURCE_SET_LIST soundName = SOURCE_SET_LIST::KatanaSource;
    engine::AudioSource* audioSource = nullptr;
    // Filled when the sound manager is enabled.
    std::vector<engine::AudioSource*> audioSources;
    // The random pitch range, plus or minus.
    float pitch = 0;
    float pitchStart = 1;
};

}  // namespace lastwall

#include "core/profile/profile_scene_objects.h"

#include "core/profile/player_profile.h"
#include "core/tables/io_json_stores.h"

namespace lastwall {

engine::GameObject* AddProfileObjects() {
    // One object per store: a store that finds its kind taken destroys its own object.
    engine::CreateObject("IOJsonWeapon")->AddComponent<IOJsonWeapon>();
    engine::CreateObject("IOJsonBooster")->AddComponent<IOJsonBooster>();
    engine::CreateObject("IOJsonDefender")->AddComponent<IOJsonDefender>();
    engine::GameObject* profile = engine::CreateObject("PlayerProfile");
    profile->AddComponent<PlayerProfile>();
    return profile;
}

}  // namespace lastwall
